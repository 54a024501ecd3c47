/*
 * Builds the chat bar and switches it between a resting prompt and a focused text box with an
 * optional mode label. A classic and a top-bar layout share the code; after construction,
 * `innerBackground` tells them apart, being null in the classic one. Only the top-bar layout
 * changes its size: `fitToScreen` sets place and width, and `fitHeight` follows the focus and the
 * height of the text.
 */
#include "Modules/Chat/BarView.h"

#include "Modules/Settings/Utility/PropertyTweener.h"

namespace quelmar::chat {
namespace {

// What differs between the two layouts in colour, margins and text flow. `lookOf` picks one by the
// client's layout.
struct Look {
    Color background;
    double transparency = 0;
    double leftMargin = 0;
    double rightMargin = 0;
    double modeGap = 0; // between the mode and the text
    AlignY alignment = AlignY::Top;
    bool wraps = false;
};

constexpr Look CLASSIC_LOOK{BLACK, 0.25, 9, 0, 5, AlignY::Top, false};
constexpr Look TOP_BAR_LOOK{PANEL_GREY, 0.5, 7, 7, 7, AlignY::Center, true};

constexpr int FONT_SIZE = 18;
constexpr double RESTING_HEIGHT = 32;
constexpr double TEXT_PADDING = 22; // what the focused bar is taller than its text
// Three lines of 18 make 54, so the focused bar grows to at most 54 + 22 = 76 pixels.
constexpr double TALLEST_TEXT = 3 * FONT_SIZE;
constexpr Vec2 INNER_MARGIN{7, 5};
constexpr double RESTING_INNER_TRANSPARENCY = 0.5;
constexpr Color INNER_COLOR = Color::rgb(209, 216, 221);
constexpr double PROMPT_HALO_TRANSPARENCY = 0.4;
constexpr Seconds PROMPT_FADE_TIME = 0.25;
// The parent's full height plus 20 pixels, which puts the bar below its bottom edge.
constexpr Dim OUT_OF_SIGHT{1, 20};

const Look& lookOf(const Client& client)
{
    return usesTopBar(client) ? TOP_BAR_LOOK : CLASSIC_LOOK;
}

// From `left` to the right margin.
void span(GuiObject& text, double left, const Look& look)
{
    text.Position = {0, left, 0, 0};
    // Full width less both margins: with 7 on the left and 7 on the right, the size is the
    // parent's width minus 14.
    text.Size = {1, -left - look.rightMargin, 1, 0};
}

template <class Text>
Ref<Text> makeText(const Client& client, const Settings& settings, Body<Text> body)
{
    const Look& look = lookOf(client);
    const auto text = Create<Text>({
        prop::BackgroundTransparency = 1,
        prop::Selectable = false,
        prop::Text = "",
        prop::Font = settings.Font,
        prop::FontSize = FONT_SIZE,
        prop::TextColor = settings.GlobalTextColor,
        prop::TextAlignX = AlignX::Left,
        prop::TextAlignY = look.alignment,
        prop::TextWrapped = look.wraps,
    });
    span(*text, look.leftMargin, look);
    // Applied last, so that a caller's values win over the defaults above, such as the zero width
    // and the unwrapped text of the mode label.
    return Set(text, body);
}

std::string promptFor(const Client& client)
{
    return usesTopBar(client) && client.device.hasTouch ? "Tap here to chat" : "To chat click here or press \"/\" key";
}

Ref<Frame> makeInnerBackground(const Ref<Frame>& container)
{
    return Create<Frame>({
        prop::Name = "InnerBackground",
        prop::Position = Dim2::pixels(INNER_MARGIN),
        prop::Size = FULL_SIZE - Dim2::pixels(INNER_MARGIN * 2),
        prop::BackgroundColor = INNER_COLOR,
        prop::BackgroundTransparency = RESTING_INNER_TRANSPARENCY,
        prop::BorderWidth = 0,
        prop::Parent = container,
    });
}

} // namespace

// The container starts hidden, with its top on the root's bottom edge. In the classic layout it
// stays there, at the same height as the bottom inset that the chat controller sets. The
// initialisers read the parameter `client`, as the member of that name is set only after the
// public members.
BarView::BarView(Client& client, const Settings& settings)
    : ChatBarContainer(Create<Frame>({
          prop::Name = "ChatBarContainer",
          prop::Visible = false,
          prop::Position = {0, 0, 1, 0},
          prop::Size = {1, 0, 0, CLASSIC_HEIGHT},
          prop::BackgroundColor = lookOf(client).background,
          prop::BackgroundTransparency = lookOf(client).transparency,
          prop::BorderWidth = 0,
          prop::Parent = client.root,
      })),
      ClickToChatButton(makeText<TextButton>(
          client, settings, {prop::Name = "ClickToChat", prop::ZIndex = 3, prop::Text = promptFor(client)})),
      ChatBar(makeText<TextBox>(client, settings,
                                {
                                    prop::Name = "ChatBar",
                                    prop::Visible = !usesTopBar(client) && !client.device.hasTouch,
                                    prop::ClearsOnFocus = false,
                                })),
      client(client),
      modeText(makeText<TextButton>(client, settings,
                                    {
                                        prop::Name = "ChatModeText",
                                        prop::Visible = false,
                                        prop::Size = {0, 0, 1, 0},
                                        prop::ZIndex = 2,
                                        prop::TextWrapped = false,
                                    }))
{
    if (usesTopBar(client)) {
        innerBackground = makeInnerBackground(ChatBarContainer);
        // At rest, the scene behind can turn the background as grey as the prompt.
        Set(ClickToChatButton,
            {prop::OutlineColor = INNER_COLOR, prop::OutlineTransparency = PROMPT_HALO_TRANSPARENCY});
    }
    // The texts go into the inner background where there is one, so their margins count from its
    // edges.
    Set(innerBackground ? innerBackground : ChatBarContainer, {ClickToChatButton, ChatBar, modeText});
    fitToScreen();
    // Makes the bar grow and shrink while the user types.
    ChatBar->TextBounds.onChange(this, &BarView::fitHeight);
}

// On a touch device the user types through the device's own keyboard.
void BarView::fitToScreen()
{
    if (!innerBackground)
        return;
    const Vec2 corner = windowCorner(client);
    // With bubbles only, the bar moves up to the top, a gap below the edge, instead of standing
    // under the window.
    const Dim underWindow{isBubbleOnly(client) ? 0 : corner.Y, PANEL_GAP};
    ChatBarContainer->Position = {Dim{}, client.device.hasTouch ? OUT_OF_SIGHT : underWindow};
    // Changes the width alone; the height belongs to `fitHeight`.
    ChatBarContainer->Size = {Dim{corner.X, 0}, ChatBarContainer->Size->Y};
    fitHeight();
}

void BarView::showFocused(bool isFocused)
{
    focused = isFocused;
    ChatBar->Visible = focused;
    modeText->Visible = focused;
    ClickToChatButton->Visible = !focused;
    // The prompt fades in from fully transparent each time the bar comes to rest. Gaining the
    // focus hides it at once.
    if (!focused)
        TweenProperty(client, ClickToChatButton, ClickToChatButton->TextTransparency, 1, 0, PROMPT_FADE_TIME,
                      GetEaseLinear());
    if (innerBackground)
        innerBackground->BackgroundTransparency = focused ? 0 : RESTING_INNER_TRANSPARENCY;
    fitHeight();
}

void BarView::showMode(const std::string& label, const Color& color)
{
    // Skips the layout when nothing would change. The colour of an empty label cannot be seen, so
    // it does not count.
    if (modeText->Text == label && (label.empty() || modeText->TextColor == color))
        return;
    Set(modeText, {prop::Text = label, prop::TextColor = color});
    // Measured only after the new label is set, since the bounds follow the text. In the classic
    // look, a label 40 wide makes the text box start at 9 + 40 + 5 = 54.
    const double width = modeText->TextBounds->X;
    modeText->Size = {0, width, 1, 0};
    const Look& look = lookOf(client);
    span(*ChatBar, look.leftMargin + width + look.modeGap, look);
}

void BarView::fitHeight()
{
    if (!innerBackground)
        return;
    // At rest the height is 32, whatever text is left in the box. Focused, a text 36 high gives
    // 58, and one of 72 is cut to 54 and gives 76.
    const double height = focused ? std::min(ChatBar->TextBounds->Y, TALLEST_TEXT) + TEXT_PADDING : RESTING_HEIGHT;
    ChatBarContainer->Size = {ChatBarContainer->Size->X, Dim{0, height}};
}

} // namespace quelmar::chat
