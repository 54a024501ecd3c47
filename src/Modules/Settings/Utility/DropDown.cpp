/*
 * Builds a button and a hidden overlay that holds a panel with a scrolling list, and moves between
 * the open and the closed state. Opening shows the overlay, selects the current item and takes
 * over keyboard and gamepad input; closing gives all of that back. A picked item becomes current,
 * the list closes, and then the listeners are told. Items are addressed by an index from 1, which
 * is looked up anew at each use because the list can be replaced.
 */
#include "Modules/Settings/Utility/DropDown.h"

#include "Modules/Settings/Utility/Utility.h"

namespace quelmar {
namespace {

constexpr const char* NO_CHOICE = "Choose One";
constexpr int LIST_Z_INDEX = 10;
constexpr ByScreen<double> BUTTON_WIDTH{.normal = 400, .smallTouch = 300};
constexpr double PANEL_WIDTH = 400;
constexpr double PANEL_PADDING = 25; // above and below the list together
constexpr double ITEM_HEIGHT = 50;
// One more than the item height, which leaves a gap of 1 between neighbours.
constexpr double ITEM_PITCH = 51;
constexpr Color RESTING_TEXT = Color::grey(0.7);

Ref<ScrollingFrame> makeList()
{
    return Create<ScrollingFrame>({
        prop::Name = "DropDownScrollingFrame",
        prop::Position = {0, 10, 0, 10},
        prop::Size = {1, -20, 1, -PANEL_PADDING},
        prop::BackgroundTransparency = 1,
        prop::BorderWidth = 0,
        prop::ZIndex = LIST_Z_INDEX,
    });
}

// Being a button over the whole screen, the overlay receives the clicks beside the panel, and the
// constructor ties them to close. Its visibility is also the open state that isOpen reports. It is
// not selectable, so that gamepad navigation stays on the items.
Ref<ImageButton> makeOverlay(const Ref<ImageLabel>& panel, const Ref<Object>& root)
{
    return Create<ImageButton>({
        prop::Name = "DropDownFullscreenFrame",
        prop::Visible = false,
        prop::Size = FULL_SIZE,
        prop::BackgroundColor = BLACK,
        prop::BackgroundTransparency = 0.2,
        prop::BorderWidth = 0,
        prop::ZIndex = LIST_Z_INDEX,
        prop::Selectable = false,
        prop::AutoColor = false,
        prop::Parent = root,
        panel,
    });
}

Ref<ImageLabel> makeArrow()
{
    return Create<ImageLabel>({
        prop::Name = "DropDownImage",
        prop::Position = {1, -45, 0.5, -7},
        prop::Size = {0, 15, 0, 10},
        prop::BackgroundTransparency = 1,
        prop::ZIndex = 2,
        prop::Image = "qmrasset://textures/ui/Settings/DropDown/DropDown.png",
    });
}

} // namespace

// The members are built in the order of their declaration: the list goes into the panel and the
// panel into the overlay, so that order must not change.
DropDown::DropDown(Utility& kit, const Options& options)
    : kit(kit),
      uniqueName(kit.client.newGuid()),
      startPosition(options.startPosition),
      list(makeList()),
      panel(makeMenuPanel({prop::Name = "DropDownSelectionFrame", prop::ZIndex = LIST_Z_INDEX, list})),
      overlay(makeOverlay(panel, kit.client.root)),
      arrow(makeArrow()),
      button(kit.MakeStyledButton("DropDownFrame", NO_CHOICE, {0, kit.choose(BUTTON_WIDTH), 0, 44},
                                  [this](bool) { open(); }))
{
    Selection = DropDownFrame = Set(button.button, {arrow});
    UpdateDropDownList(options.strings);
    overlay->AbsoluteSize.onChange(this, &DropDown::fitPanel);
    overlay->Clicked.connect(this, &DropDown::close);
    watchReturnKey();
}

// Leaves the list open or closed as it is, unlike pick, and fires also when the index is already
// current.
void DropDown::SetSelectionIndex(int index)
{
    if (!item(index))
        return;
    makeCurrent(index);
    IndexChanged.fire(index);
}

bool DropDown::SetSelectionByValue(const std::string& value)
{
    // Counting down decides between equal texts: for A, B, A the value A gives 3. The change goes
    // through SetSelectionIndex, so IndexChanged fires for it.
    for (int index = static_cast<int>(Selections.size()); index > 0; --index) {
        if (item(index)->Text == value) {
            SetSelectionIndex(index);
            return true;
        }
    }
    return false;
}

// Listeners are not told of a reset, as IndexChanged does not fire here.
void DropDown::ResetSelectionIndex()
{
    CurrentIndex.reset();
    button.label->Text = NO_CHOICE;
    close();
}

void DropDown::SetZIndex(int zIndex)
{
    DropDownFrame->ZIndex = zIndex;
    button.label->ZIndex = zIndex;
    arrow->ZIndex = zIndex;
}

void DropDown::SetInteractable(bool value)
{
    // Has to be stored before close runs, because close restores the button from this flag.
    interactable = value;
    DropDownFrame->Selectable = value;
    if (!value)
        close();
    // The z-index is also a signal: selectOnHover in Utility takes 1 as switched off and then
    // leaves the button unselected.
    SetZIndex(value ? 2 : 1);
    button.enabled->Value = value && !isOpen();
}

void DropDown::UpdateDropDownList(const std::vector<std::string>& strings)
{
    // Read before the old items go, since afterwards their place in the list can no longer be
    // found.
    const int selectedBefore = selectedItem();
    // The member is emptied before the first item is destroyed, so a handler that runs meanwhile
    // meets no dead item. It also makes addItem number the new items from 1 again.
    for (const auto& old : std::exchange(Selections, {}))
        old->destroy();
    for (const auto& text : strings)
        addItem(text);

    // Without a start position the first item is merely painted white; the button text and the
    // index stay. A start position that has no item, such as 4 in a list of 3, paints nothing and
    // makes nothing current.
    if (const auto first = item(startPosition.value_or(1))) {
        first->TextColor = WHITE;
        if (startPosition)
            makeCurrent(*startPosition);
    }
    kit.client.selection.addGroup(uniqueName, {Selections.begin(), Selections.end()});
    // Has to precede fitPanel, which takes the height of the list from here: 5 items give 255.
    list->CanvasSize = {1, -20, 0, static_cast<double>(Selections.size()) * ITEM_PITCH};
    fitPanel();

    // A gamepad user must not be left in an open list with nothing selected.
    if (selectedBefore > 0)
        kit.client.selection.select(item(std::min(selectedBefore, static_cast<int>(Selections.size()))));
}

void DropDown::open()
{
    if (!interactable)
        return;
    Client& client = kit.client;
    DropDownFrame->Selectable = false;
    overlay->Visible = true;
    // Turns 0 and a reset index into 1, so that the selection below starts at the first item. The
    // text on the button is not touched.
    CurrentIndex = std::max(CurrentIndex.value_or(1), 1);

    // Connected before the select that follows, so that this first selection is painted too.
    whileOpen += client.selection.Changed.connect(this, &DropDown::paintItems);
    client.selection.select(item(*CurrentIndex));
    // Both action names begin with this drop-down's own id. close unbinds by the same two names,
    // so they have to be changed together.
    client.actions.swallow(uniqueName + "FreezeAction", {InputType::Keyboard, InputType::Gamepad1});
    client.actions.bindPress(uniqueName + "Action", {Key::PadB, Key::Escape}, [this] { close(); });
    if (HubRef)
        HubRef->SetActive(false);
    button.enabled->Value = false;
}

// Runs in full also when the list is not open.
void DropDown::close()
{
    Client& client = kit.client;
    DropDownFrame->Selectable = interactable;
    // isOpen reads the overlay's visibility, so this test must come before the overlay is hidden.
    // The check keeps a close of an already closed list from pulling the selection to this button.
    if (isOpen() && kit.UsesSelectedObject())
        client.selection.select(DropDownFrame);
    overlay->Visible = false;
    whileOpen.clear();
    client.actions.unbind(uniqueName + "FreezeAction");
    client.actions.unbind(uniqueName + "Action");
    if (HubRef)
        HubRef->SetActive(true);
    button.enabled->Value = interactable;
}

// Listeners are told last, so they find the new index in place and the list closed, and may open
// or change things themselves.
void DropDown::pick(int index)
{
    makeCurrent(index);
    close();
    IndexChanged.fire(index);
}

// The index must have an item, as the result of the lookup is used unchecked. Callers test this
// first or pass the number of an existing item.
void DropDown::makeCurrent(int index)
{
    button.label->Text = item(index)->Text;
    CurrentIndex = index;
}

void DropDown::addItem(const std::string& text)
{
    // Item 3 gets the offset 2 * 51 = 102.
    const int index = static_cast<int>(Selections.size()) + 1;
    const auto& added = Selections.emplace_back(Create<TextButton>({
        prop::Name = "Selection" + std::to_string(index),
        prop::Position = {0, 14, 0, (index - 1) * ITEM_PITCH},
        prop::Size = {1, -28, 0, ITEM_HEIGHT},
        prop::BackgroundTransparency = 1,
        prop::BorderWidth = 0,
        prop::ZIndex = LIST_Z_INDEX,
        prop::AutoColor = false,
        prop::Text = text,
        prop::Font = Font::Sans,
        prop::FontSize = 24,
        prop::TextColor = RESTING_TEXT,
        prop::SelectionImage =
            Create<Frame>({prop::Size = FULL_SIZE, prop::BackgroundTransparency = 0.7, prop::BorderWidth = 0}),
        prop::Parent = list,
    }));
    // `added` refers into the vector, whose elements may move when the next item is appended. The
    // handlers therefore capture the index, which stays right because the list grows at its end
    // and is emptied as a whole.
    added->Clicked.connect([this, index] { pick(index); });
    added->PointerEntered.connect([this, index] {
        if (kit.UsesSelectedObject())
            kit.client.selection.select(item(index));
    });
}

void DropDown::paintItems()
{
    for (const auto& each : Selections)
        each->TextColor = kit.client.selection.is(each) ? WHITE : RESTING_TEXT;
}

// Runs after a change of the list and of the screen size. On a screen 720 high, 10 items need 510,
// which is below 710, so the panel is 535 high and centred. 20 items need 1020, so the panel takes
// 90% of the screen with 5% above and below, and the list scrolls inside it.
void DropDown::fitPanel()
{
    constexpr double SCREEN_MARGIN = 10;
    const double listHeight = list->CanvasSize->Y.Offset;
    const bool fits = listHeight < overlay->AbsoluteSize->Y - SCREEN_MARGIN;
    const double height = listHeight + PANEL_PADDING;
    panel->Size = {{0, PANEL_WIDTH}, fits ? Dim{0, height} : Dim{0.9, 0}};
    panel->Position = {{0.5, -PANEL_WIDTH / 2}, fits ? Dim{0.5, -height / 2} : Dim{0.05, 0}};
}

// Return is no click, so the drop-down acts on it itself, at the release. Like every press in the interface, one that
// the engine's hiding of it cuts short is forgotten, so that its release acts on nothing.
void DropDown::watchReturnKey()
{
    Client& client = kit.client;
    client.screen.coreGui->Hidden.connect([this] { returnIsDown = false; });
    client.input.Began.connect([this, &client](const Input& input, bool) {
        // A press counts when the button or an item is selected at that moment, so a Return that
        // was meant for something else does not act here on release.
        if (input.key == Key::Return && (client.selection.is(DropDownFrame) || selectedItem() > 0))
            returnIsDown = true;
    });
    client.input.Ended.connect([this, &client](const Input& input, bool) {
        // Other keys stop at the first test and leave the flag alone. For Return, the exchange
        // clears it in the same step, so one press acts once.
        if (input.key != Key::Return || !std::exchange(returnIsDown, false))
            return;
        // The selection at the release decides, not the one at the press. If it has moved away
        // from the button and the items by then, nothing happens.
        if (client.selection.is(DropDownFrame))
            open();
        else if (const int index = selectedItem(); index > 0)
            pick(index);
    });
}

Ref<TextButton> DropDown::item(int index) const
{
    // The range is tested before the cast, so 0 and negative indexes give null instead of wrapping
    // to a huge position.
    return index >= 1 && index <= std::ssize(Selections) ? Selections[static_cast<std::size_t>(index - 1)] : nullptr;
}

// The item that holds the gamepad selection; 0 when none does.
int DropDown::selectedItem() const
{
    const auto found =
        std::ranges::find_if(Selections, [&](const auto& each) { return kit.client.selection.is(each); });
    return found == Selections.end() ? 0 : static_cast<int>(found - Selections.begin()) + 1;
}

} // namespace quelmar
