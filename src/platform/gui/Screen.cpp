#include "platform/gui/Screen.h"

#include "platform/gui/Canvas.h"
#include "platform/scene/Camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace quelmar {
namespace {

constexpr Seconds CARET_BLINK_PERIOD = 1;
// How far beyond the clip the first pass over many children looks, for the rounding of their corners: far more than
// the rounding of lengths that `GuiNode::isNear` lets through.
constexpr double CULL_MARGIN = 1;
constexpr double HIGHLIGHT_MARGIN = 3;
constexpr Picture HIGHLIGHT{.address = "qmrasset://textures/skins/Selection.png",
                            .sliceCenter = Rect{{10, 10}, {22, 22}}};

bool holds(const Rect& outer, const Rect& inner)
{
    return outer.Min.X <= inner.Min.X && outer.Min.Y <= inner.Min.Y && inner.Max.X <= outer.Max.X &&
           inner.Max.Y <= outer.Max.Y;
}

} // namespace

// What an object takes over from its ancestors.
struct Screen::Surroundings {
    Rect clip;
    double rotation = 0;
    Vec2 shift; // a point is turned by `rotation` about the window's corner, then moved by this
    bool takesPointer = true;
    bool* leftOut = nullptr; // set when a child is left out for lying outside the clip
};

Screen::Screen(Tasks& tasks, TextService& fonts, Camera& camera)
    : coreGui(Create<CoreGui>()),
      playerGui(Create<PlayerGui>()),
      stage{fonts, Tweens(tasks)},
      link(std::make_shared<StageLink>(StageLink{&stage})),
      tasks(tasks),
      camera(camera)
{
    coreGui->attach(link);
    playerGui->attach(link);
}

Screen::~Screen()
{
    coreGui->destroy();
    playerGui->destroy();
    link->stage = nullptr;
}

Vec2 Screen::size() const
{
    return camera.ViewportSize;
}

void Screen::resize(Vec2 size)
{
    camera.ViewportSize = size;
    fitRoots();
}

void Screen::setInset(const Inset& newInset)
{
    inset = newInset;
    fitRoots();
}

void Screen::setKeyboardHeight(double height)
{
    if (std::exchange(keyboard, height) != height)
        fitRoots();
}

Rect Screen::keyboardArea() const
{
    const Vec2 window = size();
    return {{0, std::max(0.0, window.Y - keyboard)}, window};
}

void Screen::fitRoots()
{
    const Vec2 area = max(size() - origin() - Vec2{inset.right, inset.bottom + keyboard}, {});
    coreGui->setArea(area);
    playerGui->setArea(area);
}

Vec2 Screen::measureText(std::string_view text, Font font, int size, std::optional<double> wrapWidth,
                         ParagraphDirection direction) const
{
    return layOutText(stage.fonts, stage.segmenter, text, font, size, wrapWidth, direction).bounds;
}

template <class Root>
std::vector<Ref<Root>> Screen::roots() const
{
    auto found = playerGui->children<Root>();
    const auto core = coreGui->children<Root>();
    found.insert(found.end(), core.begin(), core.end());
    return found;
}

void Screen::step()
{
    stage.tweens.step();
    if (stage.focusedBox)
        stage.focusedBox->showCaret(std::fmod(tasks.now(), CARET_BLINK_PERIOD) < CARET_BLINK_PERIOD / 2);
    for (const auto& billboard : roots<Billboard>())
        billboard->follow(camera, origin());
}

const DrawList& Screen::drawList()
{
    refresh();
    return present.list;
}

std::vector<Screen::Hit> Screen::hitsAt(Vec2 point)
{
    refresh();
    const Vec2 pixel = point + origin();
    std::vector<Hit> hits;
    for (auto index = present.order.rbegin(); index != present.order.rend(); ++index) {
        const Placed* each = &present.placed[*index];
        const Vec2 size = each->rect.size();
        const Vec2 local = (pixel - each->rect.center()).rotated(-rotationOf(*each)) + size / 2;
        if (!each->takesPointer || !each->clip.contains(pixel) || !Rect{{}, size}.contains(local))
            continue;

        if (!each->isBars) {
            hits.push_back({refOf(*each->object), std::nullopt});
            if (each->object->Active)
                break;
            continue;
        }
        const auto& frame = static_cast<ScrollingFrame&>(*each->object);
        for (const Axis axis : {Axis::Y, Axis::X}) {
            if (frame.ScrollingEnabled && frame.barTrack(axis).contains(local)) {
                hits.push_back({refOf(*each->object), axis});
                return hits;
            }
        }
    }
    return hits;
}

void Screen::highlight(const Ref<GuiObject>& object)
{
    highlighted = object;
    link->needsRedraw = true;
    repaintsAll = true;
}

// Leaves nothing from which to keep a subtree, and no size, extent or child place worked out.
void Screen::forgetWork()
{
    present.placed.clear();
    repaintsAll = true;
    const auto forget = [](const auto& self, GuiNode& node) -> void {
        node.invalidateSize();
        node.extentIsValid = false;
        node.places.reset();
        for (GuiNode* child : node.laidOut)
            self(self, *child);
    };
    forget(forget, *coreGui);
    forget(forget, *playerGui);
}

void Screen::refresh()
{
    if (!link->needsRedraw)
        return;
    link->needsRedraw = false;

    if (!keepsWork)
        forgetWork();
    std::swap(previous, present);
    present.placed.clear();
    present.turns.clear();
    present.order.clear();
    present.round = link->round++;
    moves.clear();
    findDrawnRoots();
    for (GuiRoot* root : drawnRoots) {
        const auto* billboard = dynamic_cast<const Billboard*>(root);
        placeRoot(*root, !billboard || billboard->Active);
    }

    DrawList& list = present.list;
    list.items.clear();
    list.freesPointer = false;
    list.revision = previous.list.revision + 1;
    copyFrom = copyTo = 0;
    paintAll();
    flushCopies();
    repaintsAll = false;
}

void Screen::paintAll()
{
    const auto& order = present.order;
    for (std::size_t at = 0; at < order.size();) {
        Placed& each = present.placed[order[at]];
        const std::size_t painted = each.headsBlock && !repaintsAll ? paintBlock(order[at]) : 0;
        if (painted == 0) {
            paint(each);
            ++at;
        }
        at += painted;
    }
}

// The billboards from the farthest to the nearest, then the screen roots, the player's before the core's.
void Screen::findDrawnRoots()
{
    drawnRoots.clear();
    const auto findAll = [&](auto* kind) {
        using Root = std::remove_pointer_t<decltype(kind)>;
        for (const GuiContainer* container :
             {static_cast<GuiContainer*>(playerGui.get()), static_cast<GuiContainer*>(coreGui.get())}) {
            for (GuiNode* node : container->guiChildren()) {
                if (auto* root = dynamic_cast<Root*>(node))
                    drawnRoots.push_back(root);
            }
        }
    };
    findAll(static_cast<Billboard*>(nullptr));
    std::stable_sort(drawnRoots.begin(), drawnRoots.end(), [](const GuiRoot* a, const GuiRoot* b) {
        return static_cast<const Billboard*>(a)->distance() > static_cast<const Billboard*>(b)->distance();
    });
    findAll(static_cast<ScreenGui*>(nullptr));
}

void Screen::placeRoot(GuiRoot& root, bool takesPointer)
{
    if (!root.isShown())
        return;
    const std::size_t first = present.placed.size();
    placeChildren(root, origin() + root.AbsolutePosition, {.clip = {{}, size()}, .takesPointer = takesPointer});
    sortByZ(first);
}

// Stable: at equal z, tree order. Counts the entries into place when they have few distinct z values, as they usually
// do; else orders only when the order is off, sorting small keys rather than the entries.
void Screen::sortByZ(std::size_t first)
{
    if (orderByFewZ(first))
        return;
    const auto& placed = present.placed;
    const auto byZ = [](const Placed& a, const Placed& b) { return a.zIndex < b.zIndex; };
    if (std::is_sorted(placed.begin() + static_cast<std::ptrdiff_t>(first), placed.end(), byZ)) {
        for (std::size_t index = first; index < placed.size(); ++index)
            present.order.push_back(static_cast<std::uint32_t>(index));
        return;
    }
    sortKeys.clear();
    for (std::size_t index = first; index < placed.size(); ++index) {
        const auto biasedZ = static_cast<std::uint64_t>(static_cast<std::int64_t>(placed[index].zIndex) - INT32_MIN);
        sortKeys.push_back(biasedZ << 32 | static_cast<std::uint64_t>(index));
    }
    std::ranges::sort(sortKeys);
    for (const std::uint64_t key : sortKeys)
        present.order.push_back(static_cast<std::uint32_t>(key & UINT32_MAX));
}

// Gives each distinct z a run of the order, in the order of the z values, and fills each run in tree order. Gives up,
// having written nothing, on meeting more distinct z values than it holds. The entries of a block share their z, and
// go into their run together.
bool Screen::orderByFewZ(std::size_t first)
{
    constexpr std::size_t MOST_Z_VALUES = 8;
    const auto& placed = present.placed;
    std::array<int, MOST_Z_VALUES> zValues{};
    std::array<std::uint32_t, MOST_Z_VALUES> counts{};
    std::size_t zCount = 0;
    std::size_t run = 0;                    // neighbours in tree order mostly share their z
    sortKeys.resize(placed.size() - first); // at the first entry of each block, or each entry outside one: its run
                                            // and, above, how many entries go into it together
    for (std::size_t index = first; index < placed.size();) {
        const int z = placed[index].zIndex;
        if (zCount == 0 || zValues[run] != z) {
            run = 0;
            while (run < zCount && zValues[run] != z)
                ++run;
            if (run == zCount) {
                if (zCount == MOST_Z_VALUES)
                    return false;
                zValues[zCount++] = z;
            }
        }
        const std::size_t together = placed[index].headsBlock ? placed[index].subtreeSize : 1;
        counts[run] += together;
        sortKeys[index - first] = static_cast<std::uint64_t>(together) << 32 | run;
        index += together;
    }

    std::array<std::uint32_t, MOST_Z_VALUES> nextOf{}; // where the next entry of each run goes
    for (std::size_t run = 0; run < zCount; ++run) {
        for (std::size_t below = 0; below < zCount; ++below) {
            if (zValues[below] < zValues[run])
                nextOf[run] += counts[below];
        }
    }
    const std::size_t base = present.order.size();
    present.order.resize(base + sortKeys.size());
    for (std::size_t at = 0; at < sortKeys.size();) {
        const std::uint64_t key = sortKeys[at];
        std::uint32_t& next = nextOf[key & UINT32_MAX];
        const auto end = at + (key >> 32);
        for (; at < end; ++at)
            present.order[base + next++] = static_cast<std::uint32_t>(first + at);
    }
    return true;
}

void Screen::placeChildren(const GuiNode& parent, Vec2 corner, const Surroundings& around)
{
    if (parent.guiChildren().empty())
        return;
    const Rect area = parent.contentArea().moved(corner);
    const auto placeInView = [&](GuiObject& child, const Dim2& position, const Rect& extent) {
        const Vec2 childCorner = area.Min + position.resolve(area.size());
        if (around.rotation != 0 || extent.moved(childCorner).touches(around.clip))
            place(child, childCorner, around);
        else if (around.leftOut)
            *around.leftOut = true;
    };
    if (const auto* places = parent.childPlaces()) {
        // A first pass compares each child's reach with the clip, both from the top of the content area; it leaves
        // out only children that the full test would leave out too.
        double viewTop = -INFINITY;
        double viewBottom = INFINITY;
        if (around.rotation == 0 && GuiNode::isNear(area.Min.Y) && GuiNode::isNear(around.clip.Min.Y) &&
            GuiNode::isNear(around.clip.Max.Y)) {
            viewTop = around.clip.Min.Y - area.Min.Y - CULL_MARGIN;
            viewBottom = around.clip.Max.Y - area.Min.Y + CULL_MARGIN;
        }
        // Most of a long list lies out of view: its reaches are only compared, and what is left out is told once.
        const std::span<const GuiNode::Reach> reaches = places->reaches;
        const auto inView = [&](const GuiNode::Reach& reach) {
            return reach.top <= viewBottom && viewTop <= reach.bottom;
        };
        const auto placeAt = [&](std::size_t index) {
            const GuiNode::ChildPlace& child = places->entries[index];
            if (child.object)
                placeInView(*child.object, child.object->Position, child.extent);
        };
        // Until a shown child is found out of view, each is asked both; from then on only whether it is in view.
        bool leftOut = false;
        std::size_t index = 0;
        for (; index < reaches.size() && !leftOut; ++index) {
            const GuiNode::Reach reach = reaches[index];
            if (inView(reach))
                placeAt(index);
            else
                leftOut = reach.top <= reach.bottom; // a shown child: a hidden one reaches nowhere
        }
        for (; index < reaches.size(); ++index) {
            if (inView(reaches[index]))
                placeAt(index);
        }
        if (leftOut && around.leftOut)
            *around.leftOut = true;
        return;
    }
    for (GuiNode* node : parent.guiChildren()) {
        GuiObject* child = node->asGuiObject();
        if (child && child->Visible)
            placeInView(*child, child->Position, child->extent());
    }
}

void Screen::place(GuiObject& object, Vec2 corner, const Surroundings& outer)
{
    if (keep(object, corner, outer))
        return;
    auto& placed = present.placed;
    const auto index = static_cast<std::uint32_t>(placed.size());
    object.placedAt = index;

    Surroundings around = outer;
    Rect rect = Rect::at(corner, object.AbsoluteSize);
    const bool turns = std::isfinite(object.Rotation) && (outer.rotation != 0 || object.Rotation != 0);
    if (turns) {
        const Vec2 center = rect.center().rotated(outer.rotation) + outer.shift;
        around.rotation += object.Rotation;
        around.shift = center - rect.center().rotated(around.rotation);
        rect = rect.moved(center - rect.center());
    }

    Placed entry{.object = &object,
                 .rect = rect,
                 .clip = outer.clip,
                 .zIndex = object.ZIndex,
                 .takesPointer = outer.takesPointer};
    if (turns || outer.rotation != 0 || outer.shift != Vec2{}) { // else all is 0, and the corner the rectangle's
        present.turns.push_back({.corner = corner,
                                 .rotation = around.rotation,
                                 .outerRotation = outer.rotation,
                                 .outerShift = outer.shift});
        entry.turn = static_cast<std::uint32_t>(present.turns.size());
    }
    placed.push_back(entry);
    if (object.Clips && around.rotation == 0)
        around.clip = around.clip.intersected(rect);
    bool leftOut = false;
    around.leftOut = &leftOut;
    if (!around.clip.isEmpty()) {
        placeChildren(object, corner, around);
        if (object.hasBars()) {
            entry.isBars = true;
            placed.push_back(entry);
        }
    } else {
        leftOut = !object.guiChildren().empty();
    }
    placed[index].subtreeSize = static_cast<std::uint32_t>(placed.size() - index);
    placed[index].clipsNothing = !leftOut;
    placed[index].zIsUniform = sharesZ(index);
}

// Whether the entries of the subtree just placed from `head` share its z, as those of each child's subtree do.
bool Screen::sharesZ(std::size_t head) const
{
    const auto& placed = present.placed;
    const int z = placed[head].zIndex;
    const std::size_t end = head + placed[head].subtreeSize;
    for (std::size_t child = head + 1; child < end; child += placed[child].subtreeSize) {
        if (!placed[child].zIsUniform || placed[child].zIndex != z)
            return false;
    }
    return true;
}

Screen::Turn Screen::turnOf(const Placed& each, const std::vector<Turn>& turns)
{
    return each.turn == 0 ? Turn{.corner = each.rect.Min} : turns[each.turn - 1];
}

// Whether the entry was worked out from the same corner and surroundings, and so would come out the same.
bool Screen::wasPlacedIn(const Turn& was, const Placed& wasPlaced, Vec2 corner, const Surroundings& outer)
{
    return was.corner == corner && wasPlaced.clip == outer.clip && was.outerRotation == outer.rotation &&
           was.outerShift == outer.shift && wasPlaced.takesPointer == outer.takesPointer;
}

// Copies the object's subtree from the refresh before when neither it nor its surroundings have changed since.
bool Screen::keep(GuiObject& object, Vec2 corner, const Surroundings& outer)
{
    if (object.changedIn > previous.round)
        return false;
    const std::uint32_t from = object.placedAt;
    if (from >= previous.placed.size())
        return false;
    const Placed& was = previous.placed[from];
    if (was.object != &object || was.isBars)
        return false;
    const Turn wasTurned = turnOf(was, previous.turns);
    const bool stays = wasPlacedIn(wasTurned, was, corner, outer);
    if (!stays && !canMove(wasTurned, was, outer))
        return false;

    auto& placed = present.placed;
    const auto index = static_cast<std::uint32_t>(placed.size());
    const std::size_t turnCount = present.turns.size();
    const Vec2 movedBy = corner - wasTurned.corner;
    placed.append(previous.placed.begin() + from, previous.placed.begin() + (from + was.subtreeSize));
    for (auto each = placed.begin() + index, end = placed.end(); each != end; ++each)
        each->headsBlock = false; // all else is as painted, or moved
    // Their turns come along, where there are any: as a rule, nothing on screen turns.
    if (!previous.turns.empty()) {
        for (auto each = placed.begin() + index, end = placed.end(); each != end; ++each) {
            if (each->turn != 0) {
                present.turns.push_back(previous.turns[each->turn - 1]);
                each->turn = static_cast<std::uint32_t>(present.turns.size());
            }
        }
    }
    if (!stays && !moveKept(index, movedBy, outer.clip)) {
        placed.shorten(index);
        present.turns.resize(turnCount);
        return false;
    }
    // A highlighted object is painted afresh, so a subtree that holds it, drawn or not, is no block.
    const GuiObject* const lit = highlighted.get();
    placed[index].headsBlock = was.zIsUniform && !(lit && (lit == &object || lit->isDescendantOf(object)));
    object.placedAt = index;
    return true;
}

// Whether the surroundings let a subtree be taken over moved: nothing around it is turned, and nothing else around it
// has changed.
bool Screen::canMove(const Turn& was, const Placed& wasPlaced, const Surroundings& outer)
{
    return outer.rotation == 0 && was.outerRotation == 0 && was.outerShift == outer.shift &&
           wasPlaced.clip == outer.clip && wasPlaced.takesPointer == outer.takesPointer;
}

// Moves the entries from `first` on, a subtree just taken over unchanged inside, by as much as its root has moved;
// false where it cannot be taken over moved: where something of it is turned, lay outside the clip or comes to, or
// was left out for lying outside a clip. So every clip from inside it moves with it, and what is left out stays the
// same (but for items beyond an object's bounds: see `copyMovedItems`).
bool Screen::moveKept(std::size_t first, Vec2 movedBy, const Rect& outerClip)
{
    moves.push_back({movedBy, outerClip});
    const auto move = static_cast<std::uint32_t>(moves.size());
    const Rect clip = outerClip; // held apart from the entries, which are written below
    // A rectangle's reach before and after the move spans from its corners moved back and on by these, which are the
    // sums that give its corners once moved, or its own corners: so the clip holds the span where it holds both.
    const Vec2 back{std::min(movedBy.X, 0.0), std::min(movedBy.Y, 0.0)};
    const Vec2 on{std::max(movedBy.X, 0.0), std::max(movedBy.Y, 0.0)};
    const auto end = present.placed.end();
    for (auto each = present.placed.begin() + static_cast<std::ptrdiff_t>(first); each != end; ++each) {
        const Rect rect = each->rect.moved(movedBy);
        if (!each->clipsNothing || rotationOf(*each) != 0 ||
            !holds(clip, {each->rect.Min + back, each->rect.Max + on})) {
            moves.pop_back();
            return false;
        }
        each->move = move;
        if (each->turn != 0) {
            Vec2& corner = present.turns[each->turn - 1].corner;
            corner = corner + movedBy;
        }
        each->rect = rect;
        if (each->clip != clip)
            each->clip = each->clip.moved(movedBy);
    }
    return true;
}

// Leaves the entry as one taken over unchanged from it would be: kept, and not moved.
void Screen::paint(Placed& each)
{
    present.list.freesPointer = present.list.freesPointer || each.freesPointer;
    const bool copies = each.isKept && !repaintsAll && each.object != highlighted.get();
    if (copies && each.move == 0) {
        copyItems(each);
        return;
    }
    flushCopies();
    auto& items = present.list.items;
    const auto begin = static_cast<std::uint32_t>(items.size());
    if (!copies || !copyMovedItems(each.itemsBegin, each.itemsEnd, moves[each.move - 1])) {
        items.resize(begin);
        Canvas canvas(present.list, each.rect, each.clip, rotationOf(each));
        if (each.isBars) {
            static_cast<const ScrollingFrame&>(*each.object).paintBars(canvas);
        } else {
            each.object->paint(canvas);
            each.freesPointer = each.object->freesPointer();
            if (each.object == highlighted.get())
                paintHighlight(each);
        }
        each.clipsNothing = each.clipsNothing && !canvas.clippedAway();
        present.list.freesPointer = present.list.freesPointer || each.freesPointer;
    }
    each.itemsBegin = begin;
    each.itemsEnd = static_cast<std::uint32_t>(items.size());
    each.isKept = true;
    each.move = 0;
}

// Paints the block that the entry heads as `paint` would paint each of its entries, and returns how many they are; or
// 0, having painted nothing, where an item of the block has moved out of the clip, and the entries are to be painted
// one by one.
std::size_t Screen::paintBlock(std::uint32_t first)
{
    auto& placed = present.placed;
    auto& items = present.list.items;
    const Placed& head = placed[first];
    const std::uint32_t end = first + head.subtreeSize;
    const std::uint32_t from = head.itemsBegin;
    const std::uint32_t fromEnd = placed[end - 1].itemsEnd;
    std::uint32_t to = 0; // where the items begin now
    if (head.move == 0) {
        if (from != copyTo) {
            flushCopies();
            copyFrom = copyTo = from;
        }
        to = static_cast<std::uint32_t>(items.size()) + (copyTo - copyFrom);
        copyTo = fromEnd;
    } else {
        flushCopies();
        to = static_cast<std::uint32_t>(items.size());
        if (!copyMovedItems(from, fromEnd, moves[head.move - 1])) {
            items.resize(to);
            return 0;
        }
    }
    bool freesPointer = false;
    for (auto each = placed.begin() + first; each != placed.begin() + end; ++each) {
        freesPointer = freesPointer || each->freesPointer;
        each->itemsBegin = each->itemsBegin - from + to;
        each->itemsEnd = each->itemsEnd - from + to;
        each->move = 0;
    }
    present.list.freesPointer = present.list.freesPointer || freesPointer;
    return end - first;
}

// Adds the entry's items of the refresh before to those that are yet to be copied, which they follow as a rule.
void Screen::copyItems(Placed& each)
{
    if (each.itemsBegin != copyTo) {
        flushCopies();
        copyFrom = copyTo = each.itemsBegin;
    }
    const auto begin = static_cast<std::uint32_t>(present.list.items.size()) + (copyTo - copyFrom);
    copyTo = each.itemsEnd;
    each.itemsEnd = begin + (each.itemsEnd - each.itemsBegin);
    each.itemsBegin = begin;
}

void Screen::flushCopies()
{
    if (copyFrom == copyTo)
        return;
    const auto& before = previous.list.items;
    present.list.items.insert(present.list.items.end(), before.begin() + copyFrom, before.begin() + copyTo);
    copyFrom = copyTo;
}

// Adds those items of the refresh before, moved. False when one of them comes to lie outside the clip, and so has to be
// left out: then the entry is painted afresh, which leaves it out.
bool Screen::copyMovedItems(std::uint32_t begin, std::uint32_t end, const Move& move)
{
    auto& items = present.list.items;
    const auto& before = previous.list.items;
    const Vec2 by = move.by; // held apart from the items, which are written below
    const Rect outerClip = move.outerClip;
    for (auto item = before.begin() + begin, last = before.begin() + end; item != last; ++item) {
        DrawItem& moved = items.emplace_back(*item);
        moved.rect = moved.rect.moved(by);
        if (moved.clip != outerClip)
            moved.clip = moved.clip.moved(by);
        else if (moved.rotation == 0 && !moved.rect.touches(moved.clip))
            return false;
    }
    return true;
}

void Screen::Entries::push_back(const Placed& entry)
{
    grow(1);
    all[count - 1] = entry;
}

void Screen::Entries::append(std::vector<Placed>::const_iterator first, std::vector<Placed>::const_iterator last)
{
    static_assert(std::is_trivially_copyable_v<Placed>); // so the copy below is one of bytes
    const auto added = static_cast<std::size_t>(last - first);
    grow(added);
    std::copy(first, last, end() - static_cast<std::ptrdiff_t>(added));
}

void Screen::Entries::grow(std::size_t by)
{
    count += by;
    if (all.size() < count)
        all.resize(std::max(count, 2 * all.size()));
}

void Screen::paintHighlight(const Placed& each)
{
    const GuiObject* image = each.object->SelectionImage.get().get();
    if (!image) {
        Canvas(present.list, each.rect.grown(HIGHLIGHT_MARGIN), each.clip, rotationOf(each)).add(HIGHLIGHT);
    } else if (image->Visible) {
        const Vec2 size = each.rect.size();
        const Rect rect = Rect::at(each.rect.Min + image->Position->resolve(size), image->Size->resolve(size));
        Canvas canvas(present.list, rect, each.clip, rotationOf(each));
        image->paint(canvas);
    }
}

} // namespace quelmar
