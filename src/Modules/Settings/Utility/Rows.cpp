/*
 * Builds the rows of a settings page: a frame with a name label, plus the widget that changes the
 * value. The overloads for sliders, selectors and drop-downs create their widget and share
 * addWidgetRow, while text boxes and caller-made objects have their own layout. The vertical place
 * comes from makeRow, which keeps a running offset per page, so rows appear in the order in which
 * they are added. Hovering moves the selection to the row's widget or frame, and gaining or losing
 * the selection lights or dims the row.
 */
#include "Modules/Settings/SettingsPageFactory.h"
#include "Modules/Settings/Utility/Utility.h"

namespace quelmar {
namespace {

constexpr double ROW_HEIGHT = 50;
constexpr double TEN_FOOT_ROW_HEIGHT = 90;
constexpr double LIT_ROW_TRANSPARENCY = 0.5;
constexpr double LIT_BOX_TRANSPARENCY = 0.1;
constexpr double DROP_DOWN_MARGIN = 50;

} // namespace

struct Utility::RowParts {
    Ref<ImageButton> frame;
    Ref<TextLabel> label;
};

SettingsRow<Slider> Utility::AddNewRow(SettingsPage& page, const std::string& name, const Slider::Options& options,
                                       double extraSpacing)
{
    return addWidgetRow(page, name, CreateNewSlider(options), 0, extraSpacing);
}

SettingsRow<Selector> Utility::AddNewRow(SettingsPage& page, const std::string& name, const Selector::Options& options,
                                         double extraSpacing)
{
    return addWidgetRow(page, name, CreateNewSelector(options), 0, extraSpacing);
}

SettingsRow<DropDown> Utility::AddNewRow(SettingsPage& page, const std::string& name, const DropDown::Options& options,
                                         double extraSpacing)
{
    return addWidgetRow(page, name, CreateNewDropDown(options), DROP_DOWN_MARGIN, extraSpacing);
}

// The unnamed options serve to choose this overload; their content is not used.
SettingsRow<TextBoxValueChanger> Utility::AddNewRow(SettingsPage& page, const std::string& name,
                                                    TextBoxValueChanger::Options, double extraSpacing)
{
    const RowParts row = makeRow(page, name, extraSpacing);
    row.frame->Size = {1, 0, 0, TextBoxValueChanger::HEIGHT};
    row.label->Text = "";

    auto& changer = keep<TextBoxValueChanger>(name);
    changer.Name = name + "ValueChanger";
    // The box is a child of the page and not of the row, so it has to repeat the row's vertical
    // position. It is inset by 5 from the left.
    Set(changer.box, {prop::Position = {{0, 5}, row.frame->Position->Y}, prop::Parent = page.Page});

    // The box covers nearly all of its row and stops the pointer there.
    const auto onHover = [this, &page, &changer] { changer.pointerEntered |= selectOnHover(page, changer.box); };
    row.frame->PointerEntered.connect(onHover);
    changer.box->PointerEntered.connect(onHover);
    lightWhileSelected(changer, changer.box, LIT_BOX_TRANSPARENCY, TextBoxValueChanger::RESTING_TRANSPARENCY);
    page.AddRow(row.frame, &changer, extraSpacing);
    return {row.frame, row.label, changer};
}

Ref<ImageButton> Utility::AddNewRowObject(SettingsPage& page, const std::string& name, const Ref<GuiObject>& object,
                                          double extraSpacing)
{
    const auto frame = makeRow(page, name, extraSpacing).frame;
    // Selects without the conditions of selectOnHover, so an object row reacts to the pointer on
    // an inactive page as well.
    frame->PointerEntered.connect([this, frame] { client.selection.select(frame); });
    // Frame and object light the same frame, so the row is shown as selected whichever of the two
    // gains the selection.
    for (const auto& selectable : {Ref<GuiObject>(frame), object}) {
        selectable->SelectionImage = noSelectionImage;
        selectable->SelectionGained.connect([frame] { frame->BackgroundTransparency = LIT_ROW_TRANSPARENCY; });
        selectable->SelectionLost.connect([frame] { frame->BackgroundTransparency = 1; });
    }
    object->Parent = frame;
    page.AddRow(frame, object, extraSpacing);
    return frame;
}

Utility::RowParts Utility::makeRow(SettingsPage& page, const std::string& name, double extraSpacing)
{
    const double height = isTenFoot ? TEN_FOOT_ROW_HEIGHT : ROW_HEIGHT;
    // A page without rows starts at 0. With normal rows of 50 and an extra spacing of 10 before
    // the second, the tops are 0, 60 and 110. The spacing goes into the stored offset, so it moves
    // the later rows down too.
    const double top = nextRowOffsets[&page] + extraSpacing;
    nextRowOffsets[&page] = top + height;

    const auto label = Create<TextLabel>({
        prop::Name = name + "Label",
        prop::Position = {0, 10, 0, 0},
        prop::Size = {0, 200, 1, 0},
        prop::BackgroundTransparency = 1,
        prop::ZIndex = 2,
        prop::Text = name,
        prop::Font = Font::SansBold,
        prop::FontSize = isTenFoot ? 36 : 24,
        prop::TextColor = WHITE,
        prop::TextAlignX = AlignX::Left,
    });
    // The frame is not selectable itself; in a widget row, navigation is meant to land on the
    // widget inside it.
    const auto frame = Create<ImageButton>({
        prop::Name = name + "Frame",
        prop::Position = {0, 0, 0, top},
        prop::Size = {1, 0, 0, height},
        prop::BackgroundTransparency = 1,
        prop::BorderWidth = 0,
        prop::ZIndex = 2,
        prop::Active = false,
        prop::AutoColor = false,
        prop::Selectable = false,
        prop::Parent = page.Page,
        label,
    });
    return {frame, label};
}

template <class Changer>
SettingsRow<Changer> Utility::addWidgetRow(SettingsPage& page, const std::string& name, Changer& changer,
                                           double rightMargin, double extraSpacing)
{
    const RowParts row = makeRow(page, name, extraSpacing);
    const Ref<GuiObject> widget = changer.Selection;
    // Aligns the widget to the right and centres it vertically. A drop-down 400 wide and 44 high
    // with a margin of 50 gets {1, -450, 0.5, -22}. Just the pixel offsets of its size are read,
    // so a widget sized by scale would be misplaced.
    widget->Position = {1, -widget->Size->X.Offset - rightMargin, 0.5, -widget->Size->Y.Offset / 2};
    widget->Parent = row.frame;
    changer.Name = name + "ValueChanger";

    row.frame->PointerEntered.connect([this, &page, widget] { selectOnHover(page, widget); });
    lightWhileSelected(changer, row.frame, LIT_ROW_TRANSPARENCY, 1);
    page.AddRow(row.frame, &changer, extraSpacing);
    return {row.frame, row.label, changer};
}

// A widget at z-index 1 is one that has been switched off. True when the object got the selection.
bool Utility::selectOnHover(const SettingsPage& page, const Ref<GuiObject>& object)
{
    // An open drop-down keeps its selection even while the pointer crosses rows. Hidden or
    // switched-off objects, inactive pages and input modes without a selected object are left
    // alone as well.
    if (isAnyDropDownOpen() || !object->Visible || object->ZIndex <= 1 || !UsesSelectedObject() || !page.Active)
        return false;
    client.selection.select(object);
    return true;
}

// Gives `lit` one background transparency or the other, and has the hub bring it into view.
void Utility::lightWhileSelected(ValueChanger& changer, const Ref<GuiObject>& lit, double selected, double resting)
{
    // The changer is captured by reference and must outlive this connection. Its hub is looked up
    // when the selection arrives, so it may be set after the row has been built.
    changer.Selection->SelectionGained.connect([this, &changer, lit, selected] {
        if (!UsesSelectedObject())
            return;
        lit->BackgroundTransparency = selected;
        if (changer.HubRef)
            changer.HubRef->ScrollToFrame(lit);
    });
    // Has no test of the input mode, unlike the gain: a row that was lit must be dimmed even if
    // the mode has changed since.
    changer.Selection->SelectionLost.connect([lit, resting] { lit->BackgroundTransparency = resting; });
}

} // namespace quelmar
