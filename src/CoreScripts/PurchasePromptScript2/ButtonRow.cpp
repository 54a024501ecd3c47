/*
 * Builds an image button for each row of a table and reports a press through one event that names
 * the button. The constructor makes the buttons first and the hints after them, because the hints
 * are placed by measuring a finished button. From then on the two change apart: the owner picks
 * the buttons to show, while the kind of input last used turns the hints on or off.
 */
#include "CoreScripts/PurchasePromptScript2/ButtonRow.h"

namespace quelmar::purchase {
namespace {

constexpr double ROW_TOP = 136;
constexpr double ROW_HEIGHT = 44;
constexpr double HINT_TOP = 5;
constexpr double HINT_MARGIN = 8;
constexpr double STICK_DEAD_ZONE = 0.1;

struct Place {
    const char* image;
    double left;
    double width;
    Font font;
};

// The left and right halves meet at 162. Several buttons share a place, so those shown together
// must be in different ones, and a wide one goes alone.
constexpr Place LEFT{"ButtonLeft", 0, 162, Font::SansBold};
constexpr Place RIGHT{"ButtonRight", 162, 162, Font::Sans};
constexpr Place WIDE{"SingleButton", 2, 320, Font::Sans};

struct Look {
    Button button;
    const char* name;
    const char* text;
    Place place;
    const char* hint;
};

// A button may have one row only: the map keeps one piece per button, so a second row would leave
// the first piece in the container, beyond the reach of setButtonsVisible.
constexpr Look LOOKS[]{
    {Button::Buy, "BuyButton", "Buy Now", LEFT, "AButtonDark"},
    {Button::Cancel, "CancelButton", "Cancel", RIGHT, "BButtonDark"},
    {Button::BuyDravs, "BuyDravsButton", "Buy D$", LEFT, "AButtonDark"},
    {Button::BuyZV, "BuyZVButton", "Upgrade", LEFT, "AButtonDark"},
    {Button::Free, "FreeButton", "Take Free", LEFT, nullptr},
    {Button::Ok, "OkButton", "OK", WIDE, "AButtonDark"},
    {Button::OkPurchased, "OkPurchasedButton", "OK", WIDE, "AButtonDark"},
};

Ref<ImageButton> makeButton(const Look& look, const std::string& text, const Layout& layout)
{
    const std::string name = look.name;
    const std::string image = look.place.image;
    const auto button = makePiece<ImageButton>(name, {
                                                         prop::Position = layout.scaled(look.place.left, ROW_TOP),
                                                         prop::Size = layout.scaled(look.place.width, ROW_HEIGHT),
                                                         prop::Image = texture(image),
                                                         prop::AutoColor = false,
                                                         prop::Modal = true,
                                                         prop::Selectable = false,
                                                         makeText(name + "Text", layout.buttonFontSize,
                                                                  {prop::Size = FULL_SIZE, prop::ZIndex = FRONT_Z,
                                                                   prop::Text = text, prop::Font = look.place.font}),
                                                     });
    const auto showImage = [&button](const std::string& shown) {
        return [&target = *button, address = texture(shown)] { target.Image = address; };
    };
    button->PointerEntered.connect(showImage(image + "Down"));
    button->PointerLeft.connect(showImage(image));
    button->Clicked.connect(showImage(image));
    return button;
}

// Halfway between the button's left edge and its text.
Rect hintAreaIn(const ImageButton& button)
{
    // In a button of 162 by 44 with text 90 wide, 72 are free, so the center falls at 72 / 4 = 18
    // and the side is 44 - 8 = 36. The hint then runs from 0 to 36 across and starts 5 down.
    const Vec2 room = button.bounds().size();
    const double center = (room.X - button.findChildOfClass<TextLabel>()->TextBounds->X) / 4;
    const double side = room.Y - HINT_MARGIN;
    return Rect::at({center - side / 2, HINT_TOP}, {side, side});
}

Ref<ImageLabel> makeHint(const std::string& image, const Rect& area, const Ref<ImageButton>& button)
{
    return makePiece<ImageLabel>("GamepadHint", {
                                                    prop::Position = Dim2::pixels(area.Min),
                                                    prop::Size = Dim2::pixels(area.size()),
                                                    prop::Image = texture("Settings/Help/" + image),
                                                    prop::Visible = false,
                                                    prop::Parent = button,
                                                });
}

} // namespace

ButtonRow::ButtonRow(Client& client, const Layout& layout, const Ref<Frame>& container)
{
    for (const Look& look : LOOKS) {
        const bool opensStore = look.button == Button::BuyDravs && IsNativePurchasing(client.device);
        const auto button = Set(makeButton(look, opensStore ? "Buy" : look.text, layout), {prop::Parent = container});
        button->Clicked.connect([this, which = look.button] { Clicked.fire(which); });
        buttons[look.button] = button;
    }
    setButtonsVisible({Button::Buy, Button::Cancel});

    // The Buy button must be in the container with its text by now. One area serves all the hints,
    // so they sit equally far from their buttons' left edges, whatever the text or width there.
    const Rect hintArea = hintAreaIn(*buttons[Button::Buy]);
    for (const Look& look : LOOKS) {
        if (look.hint)
            hints.push_back(makeHint(look.hint, hintArea, buttons[look.button]));
    }
    const auto follow = [this](const Input& input, bool) { onInputChanged(input); };
    client.input.Began.connect(follow);
    client.input.Changed.connect(follow);
}

void ButtonRow::setButtonsVisible(const std::vector<Button>& shown)
{
    for (const auto& [which, button] : buttons)
        button->Visible = std::ranges::count(shown, which) > 0;
}

void ButtonRow::onInputChanged(const Input& input)
{
    const bool isStick = input.key == Key::LeftStick || input.key == Key::RightStick;
    // The larger of the two axes counts: (0.05, -0.3) gives 0.3 and passes, (0.05, 0.1) is
    // dropped. Without this, a stick that does not rest quite at zero would bring the hints back
    // while the mouse is in use.
    if (isStick && std::max(std::abs(input.position.X), std::abs(input.position.Y)) <= STICK_DEAD_ZONE)
        return;
    // Hints on hidden buttons are switched too, so a button shown later already has the right
    // state.
    for (const auto& hint : hints)
        hint->Visible = isGamepad(input.type);
}

} // namespace quelmar::purchase
