// The frame that shows whole items from a scroll position, as a list or a grid.
#include "Libraries/QmrGui/Catchers.h"
#include "Libraries/QmrGui/Looks.h"
#include "Libraries/QmrGui/PagedLayout.h"
#include "Libraries/QmrGui/QmrGui.h"
#include "Libraries/QmrGui/Widget.h"

namespace quelmar {
namespace widgets {
namespace {

// Turns button holds, bar presses and handle drags into a new `first`, then requests a layout pass
// that shows the items from there. Input may carry `first` past the end; the pass takes back the
// corrected index, counts the items shown and sets which controls are active. Holding a button
// reads those active flags to know when to stop, and dragging reads the row size and the count, so
// both work from the latest pass.
constexpr double SHORTEST_HANDLE = 16;
constexpr int UP = -1;
constexpr int DOWN = +1;

class Pager : public Widget {
public:
    Pager(Frame& frame, Client& client, Ref<const QmrGui::OrderList> orderList, std::string_view style);

    void recalculate() { layout.request(); }

    const Ref<ImageButton> upButton = pictureButton("ScrollUpButton", SCROLL_UP_IMAGE, {prop::Size = {0, 17, 0, 17}});
    const Ref<ImageButton> downButton =
        pictureButton("ScrollDownButton", SCROLL_DOWN_IMAGE, {prop::Size = {0, 17, 0, 17}});
    const Ref<ImageButton> bar = pictureButton("ScrollBar", SCROLL_BAR_IMAGE, {prop::Size = {0, 18, 0, 150}});

private:
    QmrGui::OrderList items() const;
    void layOut();
    void placeItems(const QmrGui::OrderList& listed);
    void placeHandle() const;
    int hiddenCount() const;

    void hold(int direction, const std::function<bool()>& mayRepeat);
    void pressBar(Vec2 pointer);
    void grabHandle(Vec2 pointer);
    void dragHandleTo(double top);

    Frame& frame;
    const Ref<const QmrGui::OrderList> orderList;
    const bool isGrid;
    const bool isList;
    const Ref<ImageButton> handle;
    ScrollHand hand;
    NextFrame layout;
    int first = 0;   // the index of the first item shown
    int rowSize = 1; // the items that one step moves
    int howManyDisplayed = 0;
};

// Members are made in the order of their declaration, so `bar` exists before `handle`, which is
// parented to it, and before `hand`. With a style other than "grid" or "simple" the items stay
// untouched and only the handle is placed.
Pager::Pager(Frame& frame, Client& client, Ref<const QmrGui::OrderList> orderList, std::string_view style)
    : Widget(frame),
      frame(frame),
      orderList(std::move(orderList)),
      isGrid(style == "grid"),
      isList(style == "simple"),
      handle(pictureButton("ScrollDrag", assetAddress(client, asset::SCROLL_GRIP),
                           {prop::Size = {1, 0, 0, SHORTEST_HANDLE}, prop::Parent = bar})),
      hand(client.tasks, frame, bar),
      layout(client.tasks, guarded(&Pager::layOut))
{
    const auto always = [] { return true; };
    upButton->Pressed.connect(guarded([this, always] { hold(UP, always); }));
    downButton->Pressed.connect(guarded([this, always] { hold(DOWN, always); }));
    bar->Pressed.connect(guarded(&Pager::pressBar));
    handle->Pressed.connect(guarded(&Pager::grabHandle));
    for (const auto& control : {upButton, downButton, bar, handle})
        hand.stopOnRelease(*control);

    // An item that changes its own size, or an edit to the order list, triggers none of these
    // signals; the caller has to recalculate then.
    const auto changed = guarded(&Pager::recalculate);
    frame.ChildAdded.connect(changed);
    frame.ChildRemoved.connect(changed);
    frame.AncestryChanged.connect(changed);
    frame.AbsoluteSize.onChange(changed);
}

// Works on a copy of the shared order list and drops null entries and objects that are not direct
// children of this frame. Indexes such as `first` count in this filtered list.
QmrGui::OrderList Pager::items() const
{
    if (!orderList)
        return frame.children<GuiObject>();
    QmrGui::OrderList listed = *orderList;
    std::erase_if(listed, [this](const auto& item) { return !item || item->Parent.get().get() != &frame; });
    return listed;
}

void Pager::layOut()
{
    if (isGrid || isList)
        placeItems(items());
    placeHandle();
}

void Pager::placeItems(const QmrGui::OrderList& listed)
{
    // The layout functions need at least one size, so an empty list ends here.
    if (listed.empty()) {
        first = 0;
        howManyDisplayed = 0;
        for (const auto& control : {upButton, downButton, handle})
            control->Active = false;
        return;
    }

    std::vector<Vec2> sizes;
    for (const auto& item : listed)
        sizes.push_back(item->AbsoluteSize);
    const PageLayout page = (isGrid ? layOutGrid : layOutList)(sizes, frame.AbsoluteSize, first);
    // The page may start earlier than asked, which undoes a step or drag that went too far.
    first = page.first;
    // A pass that met no row break keeps the former row size. It stays at least 1 because
    // `dragHandleTo` divides by it.
    rowSize = std::max(1, page.rowSize.value_or(rowSize));
    howManyDisplayed = static_cast<int>(std::ranges::count(page.places, true, &ItemPlace::isShown));

    for (std::size_t index = 0; index < listed.size(); ++index) {
        GuiObject& item = *listed[index];
        const auto& [corner, isShown] = page.places[index];
        // A list keeps each item's own X offset, while a grid sets it. An item without a corner
        // stays where it was.
        if (corner)
            item.Position = {item.Position->X.Scale, isGrid ? corner->X : item.Position->X.Offset, 0, corner->Y};
        item.Visible = isShown;
    }
    upButton->Active = first > 0;
    downButton->Active = page.hasMoreBelow;
    handle->Active = howManyDisplayed < std::ssize(listed);
    handle->Visible = handle->Active;
}

void Pager::placeHandle() const
{
    if (!handle->Parent)
        return;
    const int hidden = hiddenCount();
    const double length = bar->AbsoluteSize->Y;
    // With a bar of 150 and 6 items hidden, the handle is 150 / 7 = 21.4 high, and `first` = 3
    // puts it halfway down its travel, at 64.3. With 20 hidden, 150 / 21 = 7.1 is raised to 16.
    const double height = std::max(SHORTEST_HANDLE, length / (hidden + 1));
    const double place = hidden > 0 ? std::min(1.0, static_cast<double>(first) / hidden) : 0;
    handle->Size = {handle->Size->X, {0, height}};
    handle->Position = {handle->Position->X, {0, place * (length - height)}};
}

int Pager::hiddenCount() const
{
    return std::max(0, static_cast<int>(frame.children<GuiObject>().size()) - howManyDisplayed);
}

void Pager::hold(int direction, const std::function<bool()>& mayRepeat)
{
    const auto& control = direction == UP ? upButton : downButton;
    if (!control->Active)
        return;
    const auto step = [&] {
        // Only the lower end is clamped here; the layout pass deals with the upper one.
        first = std::max(0, first + direction * rowSize);
        recalculate();
    };
    hand.hold(step, [&] { return control->Active && mayRepeat(); });
}

// Pages towards the pointer until the handle has reached it.
void Pager::pressBar(Vec2 pointer)
{
    // The handle moves as the items scroll, so its bounds are read anew at each check.
    const auto isBelow = [&] { return pointer.Y > handle->bounds().Max.Y; };
    const auto isAbove = [&] { return pointer.Y < handle->bounds().Min.Y; };
    if (isBelow())
        hold(DOWN, isBelow);
    else if (isAbove())
        hold(UP, isAbove);
}

void Pager::grabHandle(Vec2 pointer)
{
    // Keeps the grabbed point under the pointer: a press 10 below the handle's top puts the top 10
    // above each later pointer position.
    const double grip = pointer.Y - handle->AbsolutePosition->Y;
    if (handle->Active)
        hand.drag(guarded([this, grip](double y) { dragHandleTo(y - grip); }));
}

// A grid snaps to whole rows, so that its items keep their columns.
void Pager::dragHandleTo(double top)
{
    // A handle that fills the bar has nowhere to go, and the division below needs a travel above
    // zero.
    const double travel = bar->AbsoluteSize->Y - handle->AbsoluteSize->Y;
    if (travel <= 0)
        return;
    const double share = std::clamp((top - bar->AbsolutePosition->Y) / travel, 0.0, 1.0);
    // With 6 of 10 items hidden, a share of 0.4 gives round(2.8) = 3. In rows of 3 that is row 1,
    // so `first` becomes 3.
    const int item = static_cast<int>(std::round(share * (hiddenCount() + 1)));
    const int lastRow = (static_cast<int>(items().size()) - 1) / rowSize;
    // The very bottom asks for the last row outright, and the layout pass then moves `first` back
    // as far as the room allows.
    const int row = share == 1 ? lastRow : std::min(item / rowSize, lastRow);
    first = row * rowSize;
    recalculate();
}

} // namespace
} // namespace widgets

using namespace widgets;

PagedScrollingFrame QmrGui::CreateScrollingFrame(Ref<const OrderList> orderList, std::string_view scrollStyle) const
{
    const auto frame = clearFrame("ScrollingFrame", {prop::Size = FULL_SIZE});
    auto& pager = Widget::attach<Pager>(frame, client, std::move(orderList), scrollStyle);
    return {frame, pager.upButton, pager.downButton, pager.guarded(&Pager::recalculate), pager.bar};
}

} // namespace quelmar
