// The catalogue browser of building tools.
#include "Libraries/QmrGui/SetCatalogue.h"
#include "Libraries/QmrGui/SetPanelView.h"
#include "Libraries/QmrGui/TerrainPickers.h"
#include "Libraries/QmrGui/Widget.h"
#include "platform/services/ContentService.h"

namespace quelmar {
namespace widgets {
namespace {

constexpr int SMALL_THUMBNAIL = 75;
constexpr int LARGE_THUMBNAIL = 420;
constexpr Seconds PREVIEW_DELAY = 0.1;

class SetBrowser : public Widget {
public:
    SetBrowser(ScreenGui& gui, const QmrGui& library, Client& client, Function objectSelected, bool useAssetVersionId);

    // Lists the users' sets and selects the first. Waits for the catalogue.
    void open(const std::vector<std::int64_t>& userIds, bool showAdminCategories);

    const SetPanelView view;
    const WaterPicker water;

private:
    // The index and the items are replaced together, so the items always belong to sets[index].
    struct CurrentSet {
        std::size_t index;
        std::vector<SetItem> items;
    };

    void select(std::size_t index);
    // False for every index until a first set has been selected.
    bool isCurrent(std::size_t index) const { return current && current->index == index; }

    void restartGrid();
    void loadSection();
    void addItem(const SetItem& item);
    void addShapeArrow(const ItemButton& item);
    void previewSoon(const std::string& name, std::int64_t id);
    void showWhenLoaded(const Ref<ImageLabel>& image, const std::string& address);

    ScreenGui& gui;
    Client& client;
    const Function objectSelected;
    SetCatalogue catalogue;
    NextFrame resizing;

    // Buttons are made in the order of the sets, so one index serves both vectors.
    std::vector<BuildingSet> sets;
    std::vector<Ref<TextButton>> setButtons;
    // Written before the wait in select and compared after it, to recognise an answer that a later
    // click has overtaken.
    std::size_t lastClicked = 0;
    std::optional<CurrentSet> current;

    // loaded[i] is the button of current->items[i]. Its length is therefore also the index of the
    // next item to add.
    std::vector<Ref<Frame>> loaded; // the buttons of the current set's first items
    std::size_t columns = 0;
    std::size_t rows = 0;
    // Goes up each time the pointer enters an item; a delayed preview compares it with the number
    // it was given.
    int enteredCount = 0;

    Ref<Frame> shapeList; // made with the first arrow
    // The item whose arrow was clicked last. It is a copy, so it outlives a change of the current
    // set.
    std::optional<SetItem> shapeItem;
};

SetBrowser::SetBrowser(ScreenGui& gui, const QmrGui& library, Client& client, Function objectSelected,
                       bool useAssetVersionId)
    : Widget(gui),
      view(library, client),
      water(makeWaterPicker(library)),
      gui(gui),
      client(client),
      objectSelected(std::move(objectSelected)),
      catalogue(client, useAssetVersionId),
      resizing(client.tasks, guarded([this] {
                   // The number of columns and rows depends on the size of the items' frame, so a
                   // resize has to lay the grid out afresh.
                   view.fitPreview();
                   view.fitSetList(setButtons);
                   restartGrid();
               }))
{
    Set(refOf(gui), {view.panel, Set(water.frame, {prop::Position = {0, 55, 0, 0}})});
    gui.AbsoluteSize.onChange(guarded([this] { resizing.request(); }));
    view.scrollBottom->Changed.connect(guarded([this](bool isAtBottom) {
        // The flag can change before a set is selected, and loadSection reads current without
        // checking it.
        if (isAtBottom && current)
            loadSection();
    }));
}

void SetBrowser::open(const std::vector<std::int64_t>& userIds, bool showAdminCategories)
{
    sets = catalogue.listSets(userIds, showAdminCategories);
    for (std::size_t index = 0; index < sets.size(); ++index) {
        const auto made = setButtons.emplace_back(makeSetButton(sets[index], index));
        // The handlers keep the index and not a reference to the button, because setButtons may
        // move its elements while it grows.
        made->Clicked.connect(guarded([this, index] { select(index); }));
        followHover(*made, guarded([this, index](bool isOver) {
            showSetButton(*setButtons[index], isCurrent(index), isOver);
        }));
        made->Parent = view.setsList;
    }
    // Without any sets, current stays empty and the grid stays blank.
    if (!sets.empty())
        select(0);
}

// A set becomes current only once its items are there, so a slow or failed answer leaves the panel as it was.
void SetBrowser::select(std::size_t index)
{
    lastClicked = index;
    auto items = catalogue.itemsOf(sets[index].CategoryId);
    // If set 3 is clicked and then set 5 before 3 has answered, lastClicked is 5 when the answer
    // for 3 arrives, and that answer is dropped. The panel may also have been destroyed during the
    // wait.
    if (!items || lastClicked != index || gui.isDestroyed())
        return;
    current = {index, std::move(*items)};
    for (std::size_t each = 0; each < setButtons.size(); ++each)
        showSetButton(*setButtons[each], each == index, false);
    // Until this call, loaded still holds the buttons of the previous set.
    restartGrid();
}

void SetBrowser::restartGrid()
{
    if (!current)
        return;
    // Fractions are cut off: a frame 300 pixels wide holds 4 columns of 64, and one narrower than
    // 64 gives 0.
    columns = static_cast<std::size_t>(view.itemsFrame->AbsoluteSize->X / ITEM_SIDE);
    rows = static_cast<std::size_t>(view.itemsFrame->AbsoluteSize->Y / ITEM_SIDE);
    // The exchange empties loaded, so loadSection begins again at item 0 and addItem at an
    // unscrolled origin.
    for (const auto& item : std::exchange(loaded, {}))
        item->destroy();
    loadSection();
}

// One item more than is in view, so that there is always a bottom to scroll to while items remain.
void SetBrowser::loadSection()
{
    // With 4 columns and 3 rows the first call loads up to 13 items and the second up to 26, but a
    // set of 20 stops at 20. With no rows or columns each call still adds one.
    const std::size_t end = std::min(current->items.size(), loaded.size() + rows * columns + 1);
    while (loaded.size() < end)
        addItem(current->items[loaded.size()]);
}

// Each call must append exactly one frame to loaded, since the loop in loadSection ends by its
// length.
void SetBrowser::addItem(const SetItem& setItem)
{
    const std::string name = setItem.Name;
    const std::int64_t id = catalogue.idOf(setItem);
    // Terrain is recognised by the name of the current set, so an item that shares the water
    // material's name in another set is treated as an ordinary one.
    const bool isTerrain = sets[current->index].Name == TERRAIN_SET;
    const bool isWater = isTerrain && name == TERRAIN_MATERIALS[WATER_MATERIAL].name;

    const ItemButton item(name, id);
    // This has to come before the frame is pushed to loaded, because addShapeArrow takes the
    // present length as this item's index.
    if (isTerrain && !isWater)
        addShapeArrow(item);
    showWhenLoaded(item.image, catalogue.thumbnail(id, SMALL_THUMBNAIL));
    // The handlers copy the name and id, since setItem refers into current->items, which the next
    // selection replaces.
    item.frame->PointerEntered.connect(guarded([this, name, id] { previewSoon(name, id); }));
    item.button->Clicked.connect(guarded([this, name, id, isWater] {
        // Clicking water shows its picker, and clicking any other item hides it again.
        water.frame->Visible = isWater;
        objectSelected({name, id});
    }));

    // From the first item, which has moved up by as much as the user has scrolled.
    const Dim2 origin = loaded.empty() ? Dim2() : loaded.front()->Position.get();
    // At least one per row, which avoids dividing by zero in a very narrow frame. With 4 columns,
    // the item at index 6 goes to column 2 of row 1, 128 pixels right and 64 down from the origin.
    const std::size_t perRow = std::max<std::size_t>(columns, 1);
    item.frame->Position = origin + Dim2::pixels(Vec2{loaded.size() % perRow, loaded.size() / perRow} * ITEM_SIDE);
    loaded.push_back(item.frame);
    item.frame->Parent = view.itemsFrame;
}

void SetBrowser::addShapeArrow(const ItemButton& item)
{
    // A single list serves all the arrows; clicking one moves the list there and changes
    // shapeItem, which the list's callback reads.
    if (!shapeList) {
        shapeList = makeShapeList(guarded([this](TerrainShape shape) {
            if (shapeItem)
                objectSelected({shapeItem->Name, catalogue.idOf(*shapeItem), static_cast<int>(shape)});
        }));
        shapeList->Parent = refOf(gui);
    }
    // The index remains valid because restartGrid destroys these buttons when another set becomes
    // current.
    item.addShapeArrow(client)->Clicked.connect(guarded([this, index = loaded.size()] {
        shapeItem = current->items[index];
        // The position is read at the click, so it takes in any scrolling since the item was
        // added.
        Set(shapeList, {prop::Position = Dim2::pixels(loaded[index]->AbsolutePosition), prop::Visible = true});
    }));
}

void SetBrowser::previewSoon(const std::string& name, std::int64_t id)
{
    // If the pointer enters one item as number 1 and another as number 2 within the delay, the
    // first task finds 2 and gives up. Leaving an item does not change the count, so its preview
    // still appears.
    client.tasks.delay(PREVIEW_DELAY, guarded([this, name, id, entered = ++enteredCount] {
                           if (entered != enteredCount)
                               return;
                           showWhenLoaded(view.largePreview, catalogue.thumbnail(id, LARGE_THUMBNAIL));
                           view.rolloverText->Text = name;
                       }));
}

void SetBrowser::showWhenLoaded(const Ref<ImageLabel>& image, const std::string& address)
{
    // The image gets its address only after preload returns. The task holds its own copies of the
    // image reference and the address, as it may run on after the caller has returned.
    client.tasks.spawn([&content = client.services.get<ContentService>(), image, address] {
        content.preload(address);
        image->Image = address;
    });
}

std::string wrongKind(const std::string& argumentName, const Value& given, const std::string& wanted)
{
    return "CreateSetPanel: " + argumentName + " is of type " + std::string(given.typeName()) + ", should be of type " +
           wanted;
}

// False counts as absent too, so a caller may pass either nothing or false for an argument it
// leaves out.
bool isAbsent(const Value& value)
{
    return value.isNothing() || value.boolean() == false;
}

// The numbers in a list, or in the value objects that an object holds.
std::vector<std::int64_t> userIdsIn(const Value& given)
{
    // Tested before the kinds below, so that false is reported as a missing argument and not as a
    // wrong type.
    if (isAbsent(given))
        throw Error("CreateSetPanel: userIdsForSets (first arg) is nil, should be a table of number ids");
    // A list supplies its own entries and an object the values of its ValueObject children. A
    // record is accepted but adds no entries, so it ends as an empty list of users.
    List entries;
    if (given.list()) {
        entries = *given.list();
    } else if (const auto holder = given.object()) {
        for (const auto& child : holder->children<ValueObject>())
            entries.push_back(child->value());
    } else if (!given.record()) {
        throw Error(wrongKind("userIdsForSets (first arg)", given, "table or userdata"));
    }

    std::vector<std::int64_t> userIds;
    for (const Value& entry : entries) {
        // Entries that are not integers are skipped without an error; repeated ids are kept, and
        // their sets are then listed again.
        if (const auto userId = entry.integer())
            userIds.push_back(*userId);
    }
    return userIds;
}

void checkCallbacks(const Value& objectSelected, const Value& dialogClosed)
{
    if (isAbsent(objectSelected))
        throw Error("CreateSetPanel: objectSelected (second arg) is nil, should be a callback function!");
    if (!objectSelected.function())
        throw Error(wrongKind("objectSelected (second arg)", objectSelected, "function!"));
    // This callback is optional, so only a value that is present and not a function is refused.
    if (!isAbsent(dialogClosed) && !dialogClosed.function())
        throw Error(wrongKind("dialogClosed (third arg)", dialogClosed, "function!"));
}

} // namespace
} // namespace widgets

using namespace widgets;

SetPanel QmrGui::CreateSetPanel(const Value& userIdsForSets, const Value& objectSelected, const Value& dialogClosed,
                                std::optional<Dim2> size, std::optional<Dim2> position, bool showAdminCategories,
                                bool useAssetVersionId) const
{
    // Both checks come before anything is created, so a bad argument throws without leaving a
    // half-made gui behind.
    const auto userIds = userIdsIn(userIdsForSets);
    checkCallbacks(objectSelected, dialogClosed);

    const auto gui = Create<ScreenGui>({prop::Name = "SetGui"});
    auto& browser = Widget::attach<SetBrowser>(gui, *this, client, *objectSelected.function(), useAssetVersionId);
    const auto panel = browser.view.panel;
    // A size or position that was not given keeps the one from SetPanelView.
    panel->Size = size.value_or(panel->Size.get());
    panel->Position = position.value_or(panel->Position.get());
    browser.view.cancelButton->Clicked.connect(browser.guarded([&panel = *panel, dialogClosed] {
        // Cancelling only hides the panel, so the visibility control can show it again with its
        // set and items still loaded.
        panel.Visible = false;
        if (const Function* onClosed = dialogClosed.function())
            (*onClosed)({});
    }));
    const auto open = browser.guarded(&SetBrowser::open);
    open(userIds, showAdminCategories);

    const auto setVisibility = browser.guarded([&panel = *panel](bool isVisible) { panel.Visible = isVisible; });
    // The weak pointer keeps this function from holding the gui alive. Once the gui is gone, or
    // has no child named SetPanel, the answer is false.
    const auto getVisibility = [root = std::weak_ptr(gui)] {
        const auto shown = root.expired() ? nullptr : root.lock()->findChild<GuiObject>("SetPanel");
        return shown && shown->Visible;
    };
    return {gui, Control<bool>(setVisibility), getVisibility, browser.water.changed};
}

} // namespace quelmar
