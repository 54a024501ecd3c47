// The plain message dialog and the one with an icon.
#include "Libraries/QmrGui/Looks.h"
#include "Libraries/QmrGui/QmrGui.h"

namespace quelmar {
namespace widgets {
namespace {

constexpr Color DIALOG_INK = grey255(221);

// The names are compared exactly, so only the two spellings listed for a style select it.
struct DialogStyle {
    std::array<std::string_view, 2> names;
    int icon;
    Vec2 iconSize;
};

// The styled dialog starts its text at 80 pixels and puts the icon at 5, so an icon may be at most
// 75 wide to stay clear of it. The widest here, 74, ends at 79.
constexpr std::array<DialogStyle, 3> STYLES{{
    {{"error", "Error"}, asset::ERROR_ICON, {71, 71}},
    {{"notify", "Notify"}, asset::NOTIFY_ICON, {71, 71}},
    {{"confirm", "Confirm"}, asset::CONFIRM_ICON, {74, 76}},
}};

// In fractions of the dialog's width.
struct Column {
    double left;
    double width;
};

Column buttonColumn(std::size_t index, std::size_t count)
{
    if (count == 1)
        return {0.35, 0.4};
    if (count == 2)
        return index == 0 ? Column{0.1, 0.8 / 3} : Column{0.55, 0.35};
    // With three buttons the gap is about 0.033 and the width 0.3, so they start at about 0.033,
    // 0.367 and 0.7.
    const double gap = 0.1 / static_cast<double>(count);
    const double width = 0.9 / static_cast<double>(count);
    return {gap + static_cast<double>(index) * (gap + width), width};
}

// The caller gives the vertical place, in pixels for the styled dialog and in fractions of the
// height for the plain one. The objects are named from "Button1" on, in the order of the list.
void CreateButtons(const Ref<Frame>& frame, const std::vector<QmrGui::Button>& buttons, Dim yPos, Dim ySize)
{
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        const QmrGui::Button& record = buttons[index];
        const auto [left, width] = buttonColumn(index, buttons.size());
        const auto made = button("Button" + std::to_string(index + 1), Font::Arial, 18,
                                 {
                                     prop::Text = record.Text,
                                     prop::Skin = record.Style,
                                     prop::Modal = true,
                                     prop::Position = Dim2({left, 0}, yPos),
                                     prop::Size = Dim2({width, 0}, ySize),
                                     prop::Parent = frame,
                                 });
        if (record.ZIndex)
            made->ZIndex = *record.ZIndex;
        // A button without a function is still shown but does nothing. The dialog is not closed
        // here after a click, so the function has to see to that.
        if (record.Function)
            made->Clicked.connect(record.Function);
    }
}

// Both kinds of dialog get the same object name, so a script can look either up as
// "MessageDialog".
Ref<Frame> dialogFrame(Body<Frame> body)
{
    return Set(Create<Frame>({prop::Name = "MessageDialog", prop::Active = true, prop::Skin = Skin::RoundedDialog}),
               body);
}

Ref<TextLabel> titleLabel(const std::string& title, Body<TextLabel> body)
{
    return Set(label("Title", Font::ArialBold, 36, {prop::Text = title, prop::TextColor = DIALOG_INK}), body);
}

Ref<TextLabel> messageLabel(const std::string& message, Body<TextLabel> body)
{
    const auto made = label("Message", Font::Arial, 18,
                            {
                                prop::Text = message,
                                prop::TextColor = DIALOG_INK,
                                prop::TextWrapped = true,
                                prop::TextAlignX = AlignX::Left,
                                prop::TextAlignY = AlignY::Top,
                            });
    return Set(made, body);
}

} // namespace
} // namespace widgets

using namespace widgets;

Ref<Frame> QmrGui::CreateStyledMessageDialog(const std::string& title, const std::string& message,
                                             std::string_view style, const std::vector<Button>& buttons) const
{
    const auto look =
        std::ranges::find_if(STYLES, [&](const auto& each) { return std::ranges::count(each.names, style) > 0; });
    // An unknown or empty style is no error: the plain dialog is built instead. This must come
    // before the first use of look, which points at no entry here.
    if (look == STYLES.end())
        return CreateMessageDialog(title, message, buttons);

    // Fixed at 165 pixels high: the title takes 0 to 40, the message 45 to 100 and the buttons 105
    // to 145. Text widths are cut by the 80 pixels that the icon column takes on the left.
    auto dialog = dialogFrame({
        prop::Position = {0.25, 0, 0.5, -72.5},
        prop::Size = {0.5, 0, 0, 165},
        picture("StyleImage", assetAddress(client, look->icon),
                {prop::Position = {0, 5, 0, 15}, prop::Size = Dim2::pixels(look->iconSize)}),
        titleLabel(title,
                   {prop::Position = {0, 80, 0, 0}, prop::Size = {1, -80, 0, 40}, prop::OutlineTransparency = 0}),
        messageLabel(message, {prop::Position = {0.025, 80, 0, 45}, prop::Size = {0.95, -80, 0, 55},
                               prop::OutlineTransparency = 0}),
    });
    CreateButtons(dialog, buttons, {0, 105}, {0, 40});
    return dialog;
}

Ref<Frame> QmrGui::CreateMessageDialog(const std::string& title, const std::string& message,
                                       const std::vector<Button>& buttons) const
{
    // Everything scales with the dialog here. Of its height, the title takes 0 to 0.15, the
    // message 0.175 to 0.725 and the buttons 0.8 to 0.95.
    auto dialog = dialogFrame({
        prop::Position = {0.25, 0, 0.25, 0},
        prop::Size = {0.5, 0, 0.5, 0},
        titleLabel(title, {prop::Size = {1, 0, 0.15, 0}}),
        messageLabel(message, {prop::Position = {0.025, 0, 0.175, 0}, prop::Size = {0.95, 0, 0.55, 0}}),
    });
    CreateButtons(dialog, buttons, {0.8, 0}, {0.15, 0});
    return dialog;
}

} // namespace quelmar
