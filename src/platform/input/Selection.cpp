/*
 * Holds the one selected object and finds where a direction leads from it. A move first scrolls
 * the selected frame itself, then tries the object's own neighbour, then the cheapest candidate
 * ahead, and passes the result to `select`. Groups narrow the candidates and hold their objects
 * weakly, so they keep nothing alive. Changes of `current` go through `select`, whose handlers may
 * call it again. `candidates` and `nearest` need a selection, which `move` checks for them.
 */
#include "platform/input/Selection.h"

#include "platform/gui/Roots.h"
#include "platform/gui/ScrollingFrame.h"

#include <cmath>
#include <utility>

namespace quelmar {
namespace {

constexpr double SIDEWAYS_WEIGHT = 3;      // an object in line wins over a nearer one off to the side
constexpr double OFF_CENTER_WEIGHT = 0.01; // decides between objects that are equally in line

void collect(const GuiNode& parent, std::vector<Ref<GuiObject>>& found)
{
    for (GuiNode* node : parent.guiChildren()) {
        if (GuiObject* child = node->asGuiObject()) {
            found.push_back(refOf(*child));
            collect(*child, found);
        }
    }
}

const Link<GuiObject>& neighbor(const GuiObject& object, Direction direction)
{
    switch (direction) {
    case Direction::Up: return object.NeighborUp;
    case Direction::Down: return object.NeighborDown;
    case Direction::Left: return object.NeighborLeft;
    case Direction::Right: break;
    }
    return object.NeighborRight;
}

// The rectangle in a space whose +X is the direction.
Rect facing(Direction direction, Rect rect)
{
    // Swapping the axes and then negating lets one cost function serve all four directions. Going
    // up, a rectangle with Y from 100 to 150 gets X from -150 to -100; its ends change places so
    // that `Min` stays the smaller.
    if (direction == Direction::Up || direction == Direction::Down)
        rect = {{rect.Min.Y, rect.Min.X}, {rect.Max.Y, rect.Max.X}};
    if (direction == Direction::Up || direction == Direction::Left)
        rect = {{-rect.Max.X, rect.Min.Y}, {-rect.Min.X, rect.Max.Y}};
    return rect;
}

// How far `to` is from `from` when going towards +X; infinite when it does not lie ahead.
double travelCost(const Rect& from, const Rect& to)
{
    // An overlap is allowed up to the centre: from 0 to 100, an object from 60 to 160 lies ahead,
    // but one that starts at 40 does not. It must also reach beyond the far edge.
    if (to.Min.X < from.center().X || to.Max.X <= from.Max.X)
        return INFINITY;
    const double sideways = std::max({0.0, to.Min.Y - from.Max.Y, from.Min.Y - to.Max.Y});
    // An object 10 pixels ahead and exactly in line costs 10. One only 5 ahead, but 10 off to the
    // side with its centre 60 away, costs 5 + 30 + 0.6 and loses. An overlap makes the first part
    // negative.
    return to.Min.X - from.Max.X + SIDEWAYS_WEIGHT * sideways +
           OFF_CENTER_WEIGHT * std::abs(to.center().Y - from.center().Y);
}

} // namespace

void Selection::select(Ref<GuiObject> object)
{
    if (object && object->isDestroyed())
        object = nullptr;
    if (object == current)
        return;

    current = object;
    watch.clear();
    // Connected outside the running task, so that the handler belongs to the engine and not to the
    // script that happened to select the object.
    if (object)
        Task::outside([&] { watch += object->Destroying.connect([this] { clear(); }); });

    // A handler may select something else, and that selection then announces itself.
    if (const auto loser = std::exchange(lastGainer, nullptr))
        loser->SelectionLost.fire();
    // `lastGainer` is set again if the handler of `SelectionLost` selected something else and then
    // came back to this object. The inner call has announced it by then, so it must not be told
    // twice.
    if (object && current == object && !lastGainer) {
        lastGainer = object;
        object->SelectionGained.fire();
    }
    if (current == object)
        Changed.fire();
}

void Selection::addGroup(const std::string& name, const std::vector<Ref<GuiObject>>& members)
{
    replaceGroup({.name = name, .members = {members.begin(), members.end()}});
}

void Selection::addParentGroup(const std::string& name, const Ref<GuiObject>& parent)
{
    replaceGroup({.name = name, .parent = parent});
}

void Selection::replaceGroup(Group group)
{
    const auto isGone = [](const std::weak_ptr<GuiObject>& weak) {
        const auto object = weak.lock();
        return !object || object->isDestroyed();
    };
    // Groups with nothing left in them are dropped here too. An unset parent counts as gone, and a
    // group without members passes `all_of`, so both kinds of group are covered.
    std::erase_if(groups, [&](const Group& old) {
        return old.name == group.name || (isGone(old.parent) && std::ranges::all_of(old.members, isGone));
    });
    groups.push_back(std::move(group));
}

std::vector<Ref<GuiObject>> Selection::Group::objects() const
{
    std::vector<Ref<GuiObject>> found;
    // Collects what is below the parent, not the parent itself.
    if (const auto holder = parent.lock())
        collect(*holder, found);
    for (const auto& member : members) {
        if (auto object = member.lock())
            found.push_back(std::move(object));
    }
    return found;
}

// The smallest group that holds the selection, else its whole root.
std::vector<Ref<GuiObject>> Selection::candidates() const
{
    std::vector<Ref<GuiObject>> smallest;
    for (const Group& group : groups) {
        auto objects = group.objects();
        const bool holdsSelection = std::ranges::find(objects, current) != objects.end();
        // A group that holds the selection has at least one object, so an empty `smallest` means
        // none was found yet. Of two groups of equal size the later one wins.
        if (holdsSelection && (smallest.empty() || objects.size() <= smallest.size()))
            smallest = std::move(objects);
    }
    if (const auto root = current->findAncestorOfClass<GuiRoot>(); root && smallest.empty())
        collect(*root, smallest);
    return smallest;
}

Ref<GuiObject> Selection::nearest(Direction direction) const
{
    const Rect from = facing(direction, current->bounds());
    Ref<GuiObject> best;
    double bestCost = INFINITY;
    for (const auto& object : candidates()) {
        // Ancestors of the selection are left out, since moving away from an object should not
        // land on what encloses it.
        if (!object->Selectable || !object->isShown() || object->bounds().isEmpty() || isInside(*object))
            continue;
        if (const double cost = travelCost(from, facing(direction, object->bounds())); cost < bestCost) {
            best = object;
            bestCost = cost;
        }
    }
    return best;
}

void Selection::move(Direction direction)
{
    if (!current)
        return;
    if (const auto frame = as<ScrollingFrame>(current); frame && frame->scrollRange().Y > 0) {
        constexpr double SCROLL_STEP = 60;
        const double way = direction == Direction::Down ? 1 : direction == Direction::Up ? -1 : 0;
        const Vec2 before = frame->CanvasPosition;
        frame->CanvasPosition = before + Vec2{0, way * SCROLL_STEP};
        // An unchanged position means that the frame is at its end, or that the direction is
        // sideways, and navigation goes on. The test for null guards the dereference below.
        if (frame->CanvasPosition != before || !current)
            return;
    }

    auto target = neighbor(*current, direction).get();
    if (!target || !target->isShown())
        target = nearest(direction);
    if (!target || target == current)
        return;
    // Scrolled before the selection changes, so its handlers find the object already in view.
    if (const auto frame = target->findAncestorOfClass<ScrollingFrame>())
        frame->reveal(target->bounds());
    select(target);
}

} // namespace quelmar
