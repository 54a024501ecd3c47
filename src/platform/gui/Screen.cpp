#include "platform/gui/Screen.h"

#include "platform/gui/Canvas.h"
#include "platform/scene/Camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace quelmar {
namespace {

constexpr Seconds CARET_BLINK_PERIOD = 1;
// How far beyond the clip the first pass over many children looks, for the rounding of their corners: far more than
// the rounding of lengths that `GuiNode::isNear` lets through.
constexpr double CULL_MARGIN = 1;
// How far into its clip, or outside it, an item must come to lie to be taken over moved, or left out, rather than its
// object painted afresh: far more than that rounding too.
constexpr double LEAVE_OUT_MARGIN = 0.25;
constexpr double HIGHLIGHT_MARGIN = 3;
constexpr Picture HIGHLIGHT{.address = "qmrasset://textures/skins/Selection.png",
                            .sliceCenter = Rect{{10, 10}, {22, 22}}};

bool holds(const Rect& outer, const Rect& inner)
{
    return outer.Min.X <= inner.Min.X && outer.Min.Y <= inner.Min.Y && inner.Max.X <= outer.Max.X &&
           inner.Max.Y <= outer.Max.Y;
}

// Whether a rectangle of a subtree moved across the edge of the clip from outside keeps no room inside its own clip.
bool hasNoRoom(const Rect& rect, const Rect& clip, const Rect& outerClip)
{
    return !holds(outerClip, rect) && rect.intersected(clip).isEmpty();
}

bool isNear(const Rect& rect)
{
    return GuiNode::isNear(rect.Min.X) && GuiNode::isNear(rect.Min.Y) && GuiNode::isNear(rect.Max.X) &&
           GuiNode::isNear(rect.Max.Y);
}

// Whether a rectangle reaches so far into its clip, or lies so far outside it, that no rounding of where it lies, nor
// of the clip, could make it lie outside the clip, or touch it. Where the clip is near, so is what the rectangle's
// edges are compared with: an edge too far for that to hold is far on the side that the test asks for.
bool reachesClearlyInto(const Rect& rect, const Rect& clip)
{
    return isNear(clip) && rect.touches(clip.grown(-LEAVE_OUT_MARGIN));
}

bool liesClearlyOutside(const Rect& rect, const Rect& clip)
{
    return isNear(clip) && !rect.touches(clip.grown(LEAVE_OUT_MARGIN));
}

// Where a clip from inside a subtree comes to lie when the subtree moves by `by` in the clip from outside: with it, cut
// by that clip where the subtree `crosses` it. Before the move the clip lay wholly inside, so the cut is what the clips
// in turn leave. Always inline: it runs for each entry and draw item that moves.
[[gnu::always_inline]] inline Rect clipMoved(const Rect& clip, Vec2 by, const Rect& outerClip, bool crosses)
{
    if (clip == outerClip)
        return outerClip;
    return crosses ? clip.moved(by).intersected(outerClip) : clip.moved(by);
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

void Screen::step()
{
    stage.tweens.step();
    if (stage.focusedBox)
        stage.focusedBox->showCaret(std::fmod(tasks.now(), CARET_BLINK_PERIOD) < CARET_BLINK_PERIOD / 2);
    // Held, as a billboard that follows may tell handlers that change the roots; there are seldom any.
    std::vector<Ref<Billboard>> billboards;
    for (const GuiContainer* container : containers()) {
        for (GuiNode* node : container->guiChildren()) {
            if (Billboard* billboard = node->asBillboard())
                billboards.push_back(refOf(*billboard));
        }
    }
    for (const auto& billboard : billboards)
        billboard->follow(camera, origin());
}

const DrawList& Screen::drawList()
{
    refresh();
    return list;
}

std::vector<Screen::Hit> Screen::hitsAt(Vec2 point)
{
    refresh();
    const Vec2 pixel = point + origin();
    std::vector<Hit> hits;
    for (auto index = order.rbegin(); index != order.rend(); ++index) {
        const Placed* each = &placed[*index];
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
    placed.clear();
    repaintsAll = true;
    const auto forget = [](const auto& self, GuiNode& node) -> void {
        node.sizeIsValid = false;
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
    placed.restart();
    std::swap(turns, turnsBefore);
    turns.clear();
    order.clear();
    roundBefore = std::exchange(round, link->round++);
    moves.clear();
    findDrawnRoots();
    for (GuiRoot* root : drawnRoots) {
        const Billboard* billboard = root->asBillboard();
        placeRoot(*root, !billboard || billboard->Active);
    }
    placed.finish();

    if (repaintsAll)
        items.clear(); // nothing is taken over
    items.restart();
    copyFrom = copyTo = 0;
    paintAll();
    flushCopies();
    items.finish();
    ++list.revision;
    repaintsAll = false;
}

// Every entry is left with `headsBlock` false, so that an entry taken over within a larger subtree heads no block.
void Screen::paintAll()
{
    // Where no entry of the refresh before freed the pointer, none that is taken over from it does.
    const bool freedPointer = std::exchange(list.freesPointer, false);
    for (std::size_t at = 0; at < order.size();) {
        Placed& each = placed[order[at]];
        const std::size_t painted = each.headsBlock && !repaintsAll ? paintBlock(order[at], freedPointer) : 0;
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
    const auto findAll = [&](bool billboards) {
        for (const GuiContainer* container : containers()) {
            for (GuiNode* node : container->guiChildren()) {
                if (GuiRoot* root = node->asRoot(); root && (root->asBillboard() != nullptr) == billboards)
                    drawnRoots.push_back(root);
            }
        }
    };
    findAll(true);
    std::stable_sort(drawnRoots.begin(), drawnRoots.end(), [](const GuiRoot* a, const GuiRoot* b) {
        return a->asBillboard()->distance() > b->asBillboard()->distance();
    });
    findAll(false);
}

void Screen::placeRoot(GuiRoot& root, bool takesPointer)
{
    if (!root.isShown())
        return;
    const std::size_t first = placed.size();
    placeChildren(root, origin() + root.AbsolutePosition, {.clip = {{}, size()}, .takesPointer = takesPointer});
    sortByZ(first);
}

// Stable: at equal z, tree order. Counts the entries into place when they have few distinct z values, as they usually
// do; else orders only when the order is off, sorting small keys rather than the entries.
void Screen::sortByZ(std::size_t first)
{
    if (orderByFewZ(first))
        return;
    const auto byZ = [](const Placed& a, const Placed& b) { return a.zIndex < b.zIndex; };
    if (std::is_sorted(placed.begin() + static_cast<std::ptrdiff_t>(first), placed.end(), byZ)) {
        for (std::size_t index = first; index < placed.size(); ++index)
            order.push_back(static_cast<std::uint32_t>(index));
        return;
    }
    sortKeys.clear();
    for (std::size_t index = first; index < placed.size(); ++index) {
        const auto biasedZ = static_cast<std::uint64_t>(static_cast<std::int64_t>(placed[index].zIndex) - INT32_MIN);
        sortKeys.push_back(biasedZ << 32 | static_cast<std::uint64_t>(index));
    }
    std::ranges::sort(sortKeys);
    for (const std::uint64_t key : sortKeys)
        order.push_back(static_cast<std::uint32_t>(key & UINT32_MAX));
}

// Gives each distinct z a run of the order, in the order of the z values, and fills each run in tree order. Gives up,
// having written nothing, on meeting more distinct z values than it holds. The entries of a block share their z, and
// go into their run together.
bool Screen::orderByFewZ(std::size_t first)
{
    constexpr std::size_t MOST_Z_VALUES = 8;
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
    const std::size_t base = order.size();
    order.resize(base + sortKeys.size());
    for (std::size_t at = 0; at < sortKeys.size();) {
        const std::uint64_t key = sortKeys[at];
        std::uint32_t& next = nextOf[key & UINT32_MAX];
        const auto end = at + (key >> 32);
        for (; at < end; ++at)
            order[base + next++] = static_cast<std::uint32_t>(first + at);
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
    // A screen that works everything out afresh asks every child in full, so that it checks what the first pass
    // below leaves out.
    if (const auto* places = keepsWork ? parent.childPlaces() : nullptr) {
        // A first pass compares each child's reach with the clip, both from the top of the content area; it leaves
        // out only children that the full test would leave out too.
        double viewTop = -INFINITY;
        double viewBottom = INFINITY;
        if (around.rotation == 0 && GuiNode::isNear(area.Min.Y) && GuiNode::isNear(around.clip.Min.Y) &&
            GuiNode::isNear(around.clip.Max.Y)) {
            viewTop = around.clip.Min.Y - area.Min.Y - CULL_MARGIN;
            viewBottom = around.clip.Max.Y - area.Min.Y + CULL_MARGIN;
        }
        // Most of a long list lies out of view: its reaches are only compared, and what is left out is told once. Not a
        // number is in view.
        const std::size_t count = places->entries.size();
        const auto inView = [&](const GuiNode::Reach& reach) {
            return !(reach.top > viewBottom) && !(viewTop > reach.bottom);
        };
        const auto placeAt = [&](std::size_t index) {
            const GuiNode::ChildPlace& child = places->entries[index];
            if (child.object)
                placeInView(*child.object, child.object->Position, child.extent);
        };
        // Until a shown child is found out of view, each is asked both; from then on only whether it is in view.
        bool leftOut = false;
        std::size_t index = 0;
        for (; index < count && !leftOut; ++index) {
            const GuiNode::Reach reach = places->reachAt(index);
            if (inView(reach))
                placeAt(index);
            else
                leftOut = reach.top <= reach.bottom; // a shown child: a hidden one reaches nowhere
        }
        for (; index < count; ++index) {
            if (inView(places->reachAt(index)))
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
    // Its entry of the refresh before, where that is still there.
    const Placed* was = placed.earlier(object.placedAt);
    if (was && (was->object != &object || was->isBars))
        was = nullptr;
    if (was && keep(object, *was, corner, outer))
        return;
    // What it placed and drew before makes way for what it places and draws now.
    std::size_t wasEnd = 0;
    Placed entry{.object = &object, .clip = outer.clip, .zIndex = object.ZIndex, .takesPointer = outer.takesPointer};
    Placed before; // its own entry, where it is there
    if (was) {
        before = *was;
        wasEnd = object.placedAt + was->subtreeSize;
        entry.itemsBegin = was->itemsBegin;
        entry.itemsEnd = was->itemsEnd;
        placed.passOver(object.placedAt + 1);
    }
    const auto index = static_cast<std::uint32_t>(placed.size());
    object.placedAt = index;

    Surroundings around = outer;
    Rect rect = Rect::at(corner, object.size());
    const bool turning = std::isfinite(object.Rotation) && (outer.rotation != 0 || object.Rotation != 0);
    if (turning) {
        const Vec2 center = rect.center().rotated(outer.rotation) + outer.shift;
        around.rotation += object.Rotation;
        around.shift = center - rect.center().rotated(around.rotation);
        rect = rect.moved(center - rect.center());
    }
    entry.rect = rect;
    if (turning || outer.rotation != 0 || outer.shift != Vec2{}) { // else all is 0, and the corner the rectangle's
        turns.push_back({.corner = corner,
                         .rotation = around.rotation,
                         .outerRotation = outer.rotation,
                         .outerShift = outer.shift});
        entry.turn = static_cast<std::uint32_t>(turns.size());
    }
    // Where only something below it has changed and it lies as it did, it draws what it drew: its own items are taken
    // over as a kept entry's, and leave out what they left out.
    const bool drawsAsBefore = was && object.ownChangedIn <= roundBefore && &object != highlighted.get() &&
                               before.rect == rect && before.clip == outer.clip &&
                               rotationOf(before, turnsBefore) == around.rotation;
    entry.isKept = drawsAsBefore;
    entry.freesPointer = drawsAsBefore && before.freesPointer;
    entry.ownClipsNothing = !drawsAsBefore || before.ownClipsNothing;
    placed.push_back(entry);
    if (object.Clips && around.rotation == 0)
        around.clip = around.clip.intersected(rect);
    bool leftOut = false;
    around.leftOut = &leftOut;
    if (!around.clip.isEmpty()) {
        placeChildren(object, corner, around);
        if (object.hasBars()) {
            entry.isBars = true;
            const Placed* const bars = wasEnd == 0 ? nullptr : placed.earlier(wasEnd - 1);
            const bool barsWere = bars && bars->isBars && bars->object == &object;
            entry.itemsBegin = barsWere ? bars->itemsBegin : 0;
            entry.itemsEnd = barsWere ? bars->itemsEnd : 0;
            entry.isKept = drawsAsBefore && barsWere;
            entry.ownClipsNothing = !entry.isKept || bars->ownClipsNothing;
            entry.clipsNothing = entry.ownClipsNothing;
            entry.freesPointer = false;
        }
    } else {
        leftOut = !object.guiChildren().empty();
    }
    placed.passOver(wasEnd);
    if (entry.isBars)
        placed.push_back(entry);
    placed[index].subtreeSize = static_cast<std::uint32_t>(placed.size() - index);
    placed[index].clipsNothing = !leftOut && placed[index].ownClipsNothing;
    placed[index].zIsUniform = sharesZ(index);
}

// Whether the entries of the subtree just placed from `head` share its z, as those of each child's subtree do.
bool Screen::sharesZ(std::size_t head) const
{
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

// Takes the object's subtree over from the refresh before, where `was` heads it, when neither it nor its surroundings
// have changed since.
bool Screen::keep(GuiObject& object, const Placed& was, Vec2 corner, const Surroundings& outer)
{
    if (object.changedIn > roundBefore)
        return false;
    const Turn wasTurned = turnOf(was, turnsBefore);
    const Vec2 movedBy = corner - wasTurned.corner;
    const bool stays = wasPlacedIn(wasTurned, was, corner, outer);
    const std::uint32_t from = object.placedAt;
    const Fit fit =
        stays || !canMove(wasTurned, was, outer) ? Fit::Not : canMoveWithin(from, movedBy, object, corner, outer.clip);
    if (!stays && fit == Fit::Not)
        return false;

    const auto index = static_cast<std::uint32_t>(placed.size());
    placed.takeOver(from, from + was.subtreeSize); // `was` goes with it
    const auto end = placed.end();
    // Their turns come along, where there are any: as a rule, nothing on screen turns.
    if (!turnsBefore.empty()) {
        for (auto each = placed.begin() + index; each != end; ++each) {
            if (each->turn != 0) {
                turns.push_back(turnsBefore[each->turn - 1]);
                each->turn = static_cast<std::uint32_t>(turns.size());
            }
        }
    }
    // A highlighted object is painted afresh, so a subtree that holds it, drawn or not, is no block.
    const GuiObject* const lit = highlighted.get();
    // So is one that only touches its clip once moved (see `canMoveWithin`).
    const bool headsBlock = fit != Fit::Touching && placed[index].zIsUniform &&
                            !(lit && (lit == &object || lit->isDescendantOf(object)));
    if (!stays)
        moveKept(index, {movedBy, outer.clip, fit == Fit::Across || fit == Fit::Touching, &object, corner}, headsBlock,
                 fit == Fit::Touching);
    placed[index].headsBlock = headsBlock;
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

// Whether the subtree that the entry at `head` heads in the refresh before can be taken over moved, and how: where
// nothing of it is turned, lay outside the clip or was left out for lying outside a clip. Where it comes to cross the
// edge of the clip from outside, every clip from inside it was whole, and moves with it cut by that clip (see
// `clipMoved`); each of those clips must keep some room, and each rectangle that crosses the edge some room inside its
// clip, so that nothing comes to be left out (as an object's extent holds its rectangle) and no rounding of where it
// lies can tell otherwise (but for items beyond an object's bounds: see `copyMovedItems`). A rectangle that comes to
// touch its clip and no more, as a row's part that lies on the edge does, keeps the subtree moving only where it clips
// nothing and placing it afresh from the corner of `object`, the subtree's root, gives the very rectangle and clip, so
// that both screens see it touch; its object is then painted afresh, as the items inside its rectangle are sums of
// their own that may round otherwise. A rectangle as large as
// the clip from outside keeps a subtree that crosses it from moving, as its clip would be one from inside that cannot
// be told from that clip.
Screen::Fit Screen::canMoveWithin(std::size_t head, Vec2 movedBy, const GuiObject& object, Vec2 corner,
                                  const Rect& outerClip) const
{
    // A rectangle's reach before and after the move spans from its corners moved back and on by these, which are the
    // sums that give its corners once moved, or its own corners: so the clip holds the span where it holds both.
    const Vec2 back{std::min(movedBy.X, 0.0), std::min(movedBy.Y, 0.0)};
    const Vec2 on{std::max(movedBy.X, 0.0), std::max(movedBy.Y, 0.0)};
    const std::size_t end = head + placed.earlier(head)->subtreeSize;
    bool crosses = false;
    bool touches = false;
    const bool fits = placed.allEarlier(head, end, [&](const Placed& each) {
        if (!each.clipsNothing || rotationOf(each, turnsBefore) != 0)
            return false;
        if (holds(outerClip, {each.rect.Min + back, each.rect.Max + on}))
            return true;
        crosses = true;
        return holds(outerClip, each.rect) && each.rect != outerClip;
    });
    if (!fits)
        return Fit::Not;
    if (!crosses)
        return Fit::Inside;
    const bool keepsRoom = placed.allEarlier(head, end, [&](const Placed& each) {
        const Rect clip = clipMoved(each.clip, movedBy, outerClip, true);
        const Rect rect = each.rect.moved(movedBy);
        if (clip.isEmpty())
            return false;
        if (!hasNoRoom(rect, clip, outerClip))
            return true;
        if (!rect.touches(clip) || each.object->Clips) // what it clips would be left with no room
            return false;
        const std::optional<std::pair<Rect, Rect>> afresh = placeAfresh(object, corner, outerClip, *each.object);
        touches = true;
        return afresh && afresh->first == rect && afresh->second == clip;
    });
    if (!keepsRoom)
        return Fit::Not;
    return touches ? Fit::Touching : Fit::Across;
}

// The rectangle and clip that placing the subtree of `root` afresh from that corner, in that clip, gives an object in
// it, as `place` and `placeChildren` work them out where nothing turns; none where the object is not in the subtree.
std::optional<std::pair<Rect, Rect>> Screen::placeAfresh(const GuiObject& root, Vec2 corner, const Rect& clip,
                                                         const GuiObject& object)
{
    std::vector<const GuiObject*> line; // from the object up to a child of the root
    for (const GuiObject* each = &object; each != &root;) {
        line.push_back(each);
        const GuiNode* parent = each->guiParent();
        each = parent ? parent->asGuiObject() : nullptr;
        if (!each)
            return std::nullopt;
    }
    Vec2 at = corner;
    Rect within = clip;
    const GuiObject* parent = &root;
    for (auto child = line.rbegin(); child != line.rend(); ++child) {
        if (parent->Clips)
            within = within.intersected(Rect::at(at, parent->size()));
        const Rect area = parent->contentArea().moved(at);
        at = area.Min + (*child)->Position->resolve(area.size());
        parent = *child;
    }
    return std::pair{Rect::at(at, object.size()), within};
}

// Moves the entries from `first` on, a subtree just taken over unchanged inside, by as much as its root has moved. Of a
// block only the head is marked as moved: painted as one, it is moved as its head says, and painted entry by entry, it
// marks them first (see `paintBlock`). Where some of them come to only touch their clips, those are painted afresh.
void Screen::moveKept(std::size_t first, const Move& kept, bool isBlock, bool touches)
{
    moves.push_back(kept);
    const auto move = static_cast<std::uint32_t>(moves.size());
    const Vec2 movedBy = kept.by; // held apart from the entries, which are written below
    const Rect clip = kept.outerClip;
    const bool crosses = kept.crosses;
    const auto end = placed.end();
    for (auto each = placed.begin() + static_cast<std::ptrdiff_t>(first); each != end; ++each) {
        each->move = isBlock ? 0 : move;
        if (each->turn != 0) {
            Vec2& corner = turns[each->turn - 1].corner;
            corner = corner + movedBy;
        }
        each->rect = each->rect.moved(movedBy);
        if (each->clip != clip)
            each->clip = clipMoved(each->clip, movedBy, clip, crosses);
        if (touches && hasNoRoom(each->rect, each->clip, clip))
            each->isKept = false;
    }
    placed[first].move = move;
}

// Leaves the entry as one taken over unchanged from it would be: kept, not moved and heading no block.
void Screen::paint(Placed& each)
{
    const bool copies = each.isKept && !repaintsAll && each.object != highlighted.get();
    if (copies && each.move == 0 && copyItems(each)) {
        list.freesPointer = list.freesPointer || each.freesPointer;
        each.headsBlock = false;
        return;
    }
    flushCopies();
    const auto begin = static_cast<std::uint32_t>(items.size());
    bool leftOut = false;
    if (copies && each.move != 0 && copyMovedItems(each.itemsBegin, each.itemsEnd, moves[each.move - 1], &leftOut)) {
        list.freesPointer = list.freesPointer || each.freesPointer;
        // As painting it afresh would have found.
        if (leftOut)
            each.ownClipsNothing = each.clipsNothing = false;
    } else {
        // Of the moved entries, those that were not kept have been placed as placing them afresh would already (see
        // `canMoveWithin`).
        if (each.move != 0 && each.isKept) {
            const Move& move = moves[each.move - 1];
            if (const auto afresh = placeAfresh(*move.root, move.corner, move.outerClip, *each.object))
                std::tie(each.rect, each.clip) = *afresh;
        }
        paintAfresh(each);
    }
    each.itemsBegin = begin;
    each.itemsEnd = static_cast<std::uint32_t>(items.size());
    each.isKept = true;
    each.move = 0;
    each.headsBlock = false;
}

// Its items of the refresh before, where it has them still, make way for those that it paints now.
void Screen::paintAfresh(Placed& each)
{
    if (each.itemsBegin != each.itemsEnd && items.has(each.itemsBegin))
        items.passOver(each.itemsEnd);
    Canvas canvas(items, each.rect, each.clip, rotationOf(each));
    if (each.isBars) {
        static_cast<const ScrollingFrame&>(*each.object).paintBars(canvas);
    } else {
        each.object->paint(canvas);
        each.freesPointer = each.object->freesPointer();
        if (each.object == highlighted.get())
            paintHighlight(each);
    }
    each.ownClipsNothing = !canvas.clippedAway();
    each.clipsNothing = each.clipsNothing && each.ownClipsNothing;
    list.freesPointer = list.freesPointer || each.freesPointer;
}

// Paints the block that the entry heads as `paint` would paint each of its entries, and returns how many they are; or
// 0, having painted nothing, where an item of the block has moved out of the clip or is no longer there, and the
// entries are to be painted one by one.
std::size_t Screen::paintBlock(std::uint32_t first, bool freedPointer)
{
    Placed& head = placed[first];
    const std::uint32_t end = first + head.subtreeSize;
    const std::uint32_t from = head.itemsBegin;
    const std::uint32_t fromEnd = placed[end - 1].itemsEnd;
    std::uint32_t to = 0; // where the items begin now
    if (head.move == 0) {
        if (from != fromEnd && (copyFrom == copyTo || from != copyTo)) {
            flushCopies();
            if (!items.has(from))
                return 0;
            copyFrom = copyTo = from;
        }
        to = static_cast<std::uint32_t>(items.size()) + (copyTo - copyFrom);
        copyTo += fromEnd - from;
    } else {
        flushCopies();
        to = static_cast<std::uint32_t>(items.size());
        if (!copyMovedItems(from, fromEnd, moves[head.move - 1])) {
            for (auto each = placed.begin() + first + 1; each != placed.begin() + end; ++each)
                each->move = head.move;
            return 0;
        }
    }
    head.headsBlock = false;
    head.move = 0;
    // Where it was, the block's entries are as they were.
    if (to != from || freedPointer) {
        bool freesPointer = false;
        for (auto each = placed.begin() + first; each != placed.begin() + end; ++each) {
            freesPointer = freesPointer || each->freesPointer;
            each->itemsBegin = each->itemsBegin - from + to;
            each->itemsEnd = each->itemsEnd - from + to;
        }
        list.freesPointer = list.freesPointer || freesPointer;
    }
    return end - first;
}

// Adds the entry's items of the refresh before to those that are yet to be taken over, which they follow as a rule;
// false, having added nothing, where they are no longer there.
bool Screen::copyItems(Placed& each)
{
    const std::uint32_t count = each.itemsEnd - each.itemsBegin;
    if (count != 0 && (copyFrom == copyTo || each.itemsBegin != copyTo)) {
        flushCopies();
        if (!items.has(each.itemsBegin))
            return false;
        copyFrom = copyTo = each.itemsBegin;
    }
    each.itemsBegin = static_cast<std::uint32_t>(items.size()) + (copyTo - copyFrom);
    each.itemsEnd = each.itemsBegin + count;
    copyTo += count;
    return true;
}

void Screen::flushCopies()
{
    if (copyFrom == copyTo)
        return;
    items.takeOver(copyFrom, copyTo);
    copyFrom = copyTo;
}

// Takes over those items of the refresh before, moved. False, having taken over nothing, where they are no longer
// there, or one of them would come to lie outside the clip and so has to be left out, or near its edge: then the entry
// is placed and painted afresh. Given `leftOut`, an item that comes to lie clearly outside is left out here instead, as
// painting afresh would leave it out, and `*leftOut` is set. All are checked before any is moved, so that nothing need
// be put back.
bool Screen::copyMovedItems(std::uint32_t begin, std::uint32_t end, const Move& move, bool* leftOut)
{
    if (begin == end)
        return true;
    if (!items.has(begin))
        return false;
    const Vec2 by = move.by; // held apart from the items, which are written below
    const Rect outerClip = move.outerClip;
    const bool crosses = move.crosses;
    // An item moved with a clip from inside the subtree still touches it. One that comes to lie near the edge of the
    // clip from outside the subtree, on either side, has its object placed and painted afresh, as placing it afresh
    // may round it to the other side.
    const Rect outerWithin = outerClip.grown(-LEAVE_OUT_MARGIN);
    const bool outerIsNear = isNear(outerClip);
    const auto staysIn = [&](const DrawItem& item) {
        if (item.rotation != 0)
            return true;
        const Rect moved = item.rect.moved(by);
        if (!crosses)
            return item.clip != outerClip || (outerIsNear && moved.touches(outerWithin));
        return reachesClearlyInto(moved, clipMoved(item.clip, by, outerClip, true));
    };
    std::uint32_t outside = 0; // of the items that do not stay in, which all lie clearly outside where they fit
    const bool fits = items.allEarlier(begin, end, [&](const DrawItem& item) {
        if (staysIn(item))
            return true;
        ++outside;
        return leftOut && liesClearlyOutside(item.rect.moved(by), clipMoved(item.clip, by, outerClip, crosses));
    });
    if (!fits)
        return false;
    const std::size_t at = items.size();
    if (outside == 0) {
        items.takeOver(begin, end); // no move at all where they lie at the end of the new list
    } else {
        *leftOut = true;
        for (std::uint32_t index = begin; index < end; ++index) {
            if (staysIn(*items.earlier(index)))
                items.takeOver(index, index + 1);
        }
        items.passOver(end);
    }
    for (auto moved = items.begin() + static_cast<std::ptrdiff_t>(at); moved != items.end(); ++moved) {
        moved->rect = moved->rect.moved(by);
        moved->clip = clipMoved(moved->clip, by, outerClip, crosses);
    }
    return true;
}

void Screen::paintHighlight(const Placed& each)
{
    const GuiObject* image = each.object->SelectionImage.get().get();
    if (!image) {
        Canvas(items, each.rect.grown(HIGHLIGHT_MARGIN), each.clip, rotationOf(each)).add(HIGHLIGHT);
    } else if (image->Visible) {
        const Vec2 size = each.rect.size();
        const Rect rect = Rect::at(each.rect.Min + image->Position->resolve(size), image->Size->resolve(size));
        Canvas canvas(items, rect, each.clip, rotationOf(each));
        image->paint(canvas);
    }
}

} // namespace quelmar
