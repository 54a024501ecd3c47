/*
 * Shows the choices of a conversation as a stack of buttons in one skinned frame that grows upward
 * from the bottom of the dialog frame. The constructor builds the buttons and connects their
 * clicks once; present then fills in texts, sizes and visibility for each new set. It fixes the
 * width first, since the wrapped texts decide the heights, and adds these up to size and place the
 * frame. Clicks leave as the two events. Hiding the frame and giving back the touch controls are
 * separate steps, so the controls stay away between two sets of choices.
 */
#include "CoreScripts/MainBotChatScript2/ChoiceFrame.h"

#include "Modules/Settings/Utility/Utility.h"
#include "Modules/TenFootInterface/TenFootInterface.h"

namespace quelmar::dialogs {
namespace {

// The buttons reach out into the skin's margin, up to its bar at the left.
constexpr double STYLE_MARGIN = 17;
constexpr double BAR_THICKNESS = 6;
constexpr double FIRST_TOP = -8;
constexpr double BUTTON_PADDING = 12;
constexpr double BUTTON_GAP = 1;
constexpr double FRAME_PADDING = 18;
constexpr double FIRST_HEIGHT = 200;
constexpr double PROMPT_LEFT = 40;
constexpr double PROMPT_RIGHT = 32;
constexpr double MARK_SIZE = 33;
// Limits the height of a long text: at a row height of 24 a button is at most 3 * 24 + 12 = 84
// tall.
constexpr double MOST_ROWS = 3;
constexpr double HOTBAR_CLEARANCE = 5; // between the choices and a hotbar slot beside them

// From the dialog frame's bottom left corner.
constexpr Vec2 MARGIN{20, 20};
constexpr Vec2 SMALL_TOUCH_MARGIN{10, 0};

Ref<Frame> makeDialogFrame(Client& client, const Ref<Object>& container, bool isSmallTouchScreen)
{
    const auto corner = container->waitForChild("BottomLeftControl");
    const bool touch = client.device.hasTouch;
    // On touch devices the frame is placed straight in the container, at a height that depends on
    // the screen; elsewhere it sits in the corner control.
    const Dim2 touchPosition = isSmallTouchScreen ? Dim2{0, 0, 0.9, -10} : Dim2{0, 20, 0.5, 0};
    auto frame = Create<Frame>({
        prop::Name = "DialogFrame",
        prop::CoreOnly = true,
        prop::Position = touch ? touchPosition : Dim2(),
        prop::Size = touch ? Dim2{0.25, 0, 0.1, 0} : Dim2(),
        prop::BackgroundTransparency = 1,
        prop::Parent = touch ? container : corner,
    });
    client.selection.addParentGroup("QMRDialogGroup", frame);
    return frame;
}

// The left edge of the hotbar's leftmost slot on screen that reaches higher than `bottom`.
std::optional<double> hotbarLeftEdge(const Client& client, double bottom)
{
    const auto backpack = client.root->findChild("Backpack");
    const auto hotbar = backpack ? backpack->findChild("Hotbar") : nullptr;
    std::optional<double> left;
    for (const auto& slot : hotbar ? hotbar->children<GuiObject>() : std::vector<Ref<GuiObject>>{}) {
        const Rect place = slot->bounds();
        // Y grows downward, so a slot whose top is at or below `bottom` lies under the choices and
        // does not limit their width.
        if (slot->isShown() && place.Min.Y < bottom)
            left = std::min(left.value_or(place.Min.X), place.Min.X);
    }
    return left;
}

} // namespace

// The initializers build on each other in the order of the members: metrics needs
// isSmallTouchScreen, and frame needs metrics and dialogFrame. The ten-foot interface is tested
// first and wins over a small touch screen. The buttons are made in the body because makeButton
// uses both metrics and frame.
ChoiceFrame::ChoiceFrame(Client& client, const Ref<Object>& container)
    : client(client),
      isSmallTouchScreen(client.require<Utility>().IsSmallTouchScreen()),
      metrics(isTenFoot(client)    ? Metrics{36, 500}
              : isSmallTouchScreen ? Metrics{14, 250}
                                   : Metrics{24, 350}),
      dialogFrame(makeDialogFrame(client, container, isSmallTouchScreen)),
      frame(Create<Frame>({
          prop::Name = "UserDialogArea",
          prop::CoreOnly = true,
          prop::Visible = false,
          prop::Size = {0, metrics.width, 0, FIRST_HEIGHT},
          prop::Skin = Skin::ChatBlue,
          prop::Parent = dialogFrame,
      }))
{
    for (std::size_t index = 0; index < MOST_CHOICES; ++index) {
        choiceButtons[index] = makeButton();
        // The index is looked up at the time of the click, so one connection serves whatever set
        // present offered last. Buttons without a choice are hidden, which keeps the index within
        // `offered`.
        choiceButtons[index].button->Clicked.connect([this, index] { ChoicePicked.fire(offered.at(index)); });
    }
    goodbyeButton = makeButton();
    goodbyeButton.prompt->Text = std::string(STANDARD_GOODBYE);
    // Sends the text on the label, which is the one that present last laid out.
    goodbyeButton.button->Clicked.connect([this] { GoodbyePicked.fire(goodbyeButton.prompt->Text); });
}

void ChoiceFrame::present(std::vector<Ref<DialogChoice>> choices, const std::optional<std::string>& goodbye,
                          DialogTone tone)
{
    // Keeps the choices beyond the fourth as well, though they get no button.
    offered = std::move(choices);
    const Vec2 margin = isSmallTouchScreen ? SMALL_TOUCH_MARGIN : MARGIN;
    const double width = widthBesideHotbar(margin);
    frame->Size = {0, width, 0, frame->Size->Y.Offset}; // the texts wrap at this width
    // With one-line texts 24 tall, two choices and a goodbye take 37 + 37 + 36 = 110, as no gap
    // follows the goodbye. The padding makes the frame 128 tall, and with a margin of 20 its top
    // lies 148 above the bottom.
    double height = 0;
    for (std::size_t index = 0; index < MOST_CHOICES; ++index) {
        choiceButtons[index].button->Visible = index < offered.size();
        if (index < offered.size())
            height += layOut(choiceButtons[index], offered[index]->UserLine, height) + BUTTON_GAP;
    }
    goodbyeButton.button->Visible = goodbye.has_value();
    if (goodbye)
        height += layOut(goodbyeButton, *goodbye, height);
    height += FRAME_PADDING;

    frame->Size = {0, width, 0, height};
    frame->Position = {0, margin.X, 1, -height - margin.Y};
    frame->Skin = lookOf(tone).skin;
    frame->Visible = true;
    if (isSmallTouchScreen)
        hideTouchControls();
    // Gives a gamepad user a starting point. Conversation ends instead of presenting an empty
    // list, so the first button is a visible one.
    if (isGamepad(client.input.LastInputType))
        client.selection.select(choiceButtons.front().button);
}

void ChoiceFrame::hide()
{
    // The selection is cleared only when it is inside this frame, so one elsewhere in the
    // interface stays. Touch controls remain hidden here.
    frame->Visible = false;
    if (client.selection.isInside(*frame))
        client.selection.clear();
}

void ChoiceFrame::restoreTouchControls()
{
    // Taking the reference out makes a second call do nothing, as does a call when no controls
    // were hidden.
    if (const auto controls = std::exchange(touchControls, nullptr))
        controls->Visible = true;
}

// The skins are dark, so the text turns dark only on the light background.
void ChoiceFrame::Button::light(bool lit) const
{
    button->BackgroundTransparency = lit ? 0 : 1;
    prompt->TextColor = lit ? DEFAULT_INK : WHITE;
}

ChoiceFrame::Button ChoiceFrame::makeButton() const
{
    // The label is 72 narrower than its button, which is 28 wider than the frame: at a frame width
    // of 350 the text wraps at 350 + 28 - 72 = 306.
    const auto prompt = Create<TextLabel>({
        prop::Name = "UserPrompt",
        prop::Position = {0, PROMPT_LEFT, 0, 0},
        prop::Size = {1, -PROMPT_LEFT - PROMPT_RIGHT, 1, 0},
        prop::BackgroundTransparency = 1,
        prop::Text = "",
        prop::Font = Font::Sans,
        prop::FontSize = metrics.rowHeight,
        prop::TextAlignX = AlignX::Left,
        prop::TextWrapped = true,
    });
    const auto mark = Create<ImageLabel>({
        prop::Name = "QMRchatDialogSelectionButton",
        prop::Visible = false,
        prop::Position = {0, 0, 0.5, -MARK_SIZE / 2},
        prop::Size = {0, MARK_SIZE, 0, MARK_SIZE},
        prop::BackgroundTransparency = 1,
        prop::Image = "qmrasset://textures/ui/Settings/Help/AButtonLightSmall.png",
    });
    // The button runs from 11 left of the frame's content, 6 short of the full margin because of
    // the bar, to 17 right of it: -11 + 28 = 17. An invisible SelectionImage leaves the mark and
    // the light background as the signs of selection.
    const auto button = Create<TextButton>({
        prop::Size = {1, 2 * STYLE_MARGIN - BAR_THICKNESS, 0, 0},
        prop::BackgroundColor = Color::rgb(227, 227, 227),
        prop::BorderWidth = 0,
        prop::AutoColor = false,
        prop::Text = "",
        prop::SelectionImage = Create<Frame>({prop::Visible = false}),
        prop::Parent = frame,
        prompt,
        mark,
    });

    const Button choice{button, prompt};
    button->PointerEntered.connect([choice] { choice.light(true); });
    // The mark is visible just while the button is selected, so a pointer that leaves a selected
    // button does not darken it.
    button->PointerLeft.connect([choice, mark] { choice.light(mark->Visible); });
    button->SelectionGained.connect([choice, mark] {
        mark->Visible = true;
        choice.light(true);
    });
    button->SelectionLost.connect([choice, mark] {
        mark->Visible = false;
        choice.light(false);
    });
    return choice;
}

// A phone's hotbar is centred on a screen so narrow that the choices would cover its first slot.
double ChoiceFrame::widthBesideHotbar(Vec2 margin) const
{
    const Rect area = dialogFrame->bounds();
    // Other screens skip the search and get the full width.
    const auto hotbarLeft = isSmallTouchScreen ? hotbarLeftEdge(client, area.Max.Y - margin.Y) : std::nullopt;
    if (!hotbarLeft)
        return metrics.width;
    // With the area at 0, a margin of 10 and a slot at 200, the room is 200 - 5 - 10 = 185. A slot
    // at 100 would leave 85, which is raised to half the full width, 125, so the choices may then
    // overlap it.
    const double room = *hotbarLeft - HOTBAR_CLEARANCE - (area.Min.X + margin.X);
    return std::clamp(room, metrics.width / 2, metrics.width);
}

// Returns the button's height.
double ChoiceFrame::layOut(const Button& choice, const std::string& text, double top) const
{
    choice.prompt->Text = text;
    // The buttons are reused, so a highlight left from the previous set has to go.
    choice.light(false);
    // TextBounds depends on the text just set and on the frame's width, which present must have
    // set before.
    const double height = std::min(choice.prompt->TextBounds->Y, MOST_ROWS * metrics.rowHeight) + BUTTON_PADDING;
    choice.button->Position = {0, BAR_THICKNESS - STYLE_MARGIN, 0, FIRST_TOP + top};
    choice.button->Size = {choice.button->Size->X, Dim{0, height}};
    return height;
}

void ChoiceFrame::hideTouchControls()
{
    // Either level may be absent, in which case nothing is hidden and there is nothing to restore.
    const auto touchGui = client.screen.playerGui->findChild("TouchGui");
    touchControls = touchGui ? touchGui->findChild<GuiObject>("TouchControlFrame") : nullptr;
    if (touchControls)
        touchControls->Visible = false;
}

} // namespace quelmar::dialogs
