#include "platform/gui/Screen.h"

#include "platform/gui/Canvas.h"
#include "platform/scene/Camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <typeinfo>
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

} // namespace

// What an object takes over from its ancestors.
struct Screen::Surroundings {
    Rect clip;
    double rotation = 0;
    Vec2 shift; // a point is turned by `rotation` about the window's corner, then moved by this
    bool takesPointer = true;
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
        const Vec2 local = (pixel - each->rect.center()).rotated(-each->rotation) + size / 2;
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

void Screen::refresh()
{
    if (!link->needsRedraw)
        return;
    link->needsRedraw = false;

    std::swap(previous, present);
    present.placed.clear();
    present.order.clear();
    present.round = link->round++;
    auto billboards = roots<Billboard>();
    std::stable_sort(billboards.begin(), billboards.end(),
                     [](const auto& a, const auto& b) { return a->distance() > b->distance(); });
    for (const auto& billboard : billboards)
        placeRoot(*billboard, billboard->Active);
    for (const auto& root : roots<ScreenGui>())
        placeRoot(*root, true);

    DrawList& list = present.list;
    list.items.clear();
    list.freesPointer = false;
    list.revision = previous.list.revision + 1;
    for (const std::uint32_t index : present.order)
        paint(present.placed[index]);
    repaintsAll = false;
}

void Screen::placeRoot(GuiRoot& root, bool takesPointer)
{
    if (!root.isShown())
        return;
    const std::size_t first = present.placed.size();
    placeChildren(root, origin() + root.AbsolutePosition, {.clip = {{}, size()}, .takesPointer = takesPointer});
    sortByZ(first);
}

// Stable: at equal z, tree order. Orders only when the order is off, counting the entries into place when they have
// few distinct z values, as they usually do, and else sorting small keys rather than the entries.
void Screen::sortByZ(std::size_t first)
{
    const auto& placed = present.placed;
    const auto byZ = [](const Placed& a, const Placed& b) { return a.zIndex < b.zIndex; };
    if (std::is_sorted(placed.begin() + static_cast<std::ptrdiff_t>(first), placed.end(), byZ)) {
        for (std::size_t index = first; index < placed.size(); ++index)
            present.order.push_back(static_cast<std::uint32_t>(index));
        return;
    }
    if (orderByFewZ(first))
        return;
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
// having written nothing, on meeting more distinct z values than it holds.
bool Screen::orderByFewZ(std::size_t first)
{
    constexpr std::size_t MOST_Z_VALUES = 8;
    const auto& placed = present.placed;
    std::array<int, MOST_Z_VALUES> zValues{};
    std::array<std::uint32_t, MOST_Z_VALUES> counts{};
    std::size_t zCount = 0;
    sortKeys.clear(); // the run of each entry
    for (std::size_t index = first; index < placed.size(); ++index) {
        const int z = placed[index].zIndex;
        std::size_t run = 0;
        while (run < zCount && zValues[run] != z)
            ++run;
        if (run == zCount) {
            if (zCount == MOST_Z_VALUES)
                return false;
            zValues[zCount++] = z;
        }
        ++counts[run];
        sortKeys.push_back(run);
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
    for (std::size_t at = 0; at < sortKeys.size(); ++at)
        present.order[base + nextOf[sortKeys[at]]++] = static_cast<std::uint32_t>(first + at);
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
        for (std::size_t index = 0; index < places->entries.size(); ++index) {
            const GuiNode::Reach& reach = places->reaches[index];
            const GuiNode::ChildPlace& child = places->entries[index];
            if (reach.top <= viewBottom && viewTop <= reach.bottom && child.object)
                placeInView(*child.object, child.position, child.extent);
        }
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
    if (std::isfinite(object.Rotation) && (outer.rotation != 0 || object.Rotation != 0)) {
        const Vec2 center = rect.center().rotated(outer.rotation) + outer.shift;
        around.rotation += object.Rotation;
        around.shift = center - rect.center().rotated(around.rotation);
        rect = rect.moved(center - rect.center());
    }

    Placed entry{&object, rect, outer.clip, around.rotation, object.ZIndex, false, outer.takesPointer};
    entry.corner = corner;
    entry.outerRotation = outer.rotation;
    entry.outerShift = outer.shift;
    placed.push_back(entry);
    if (object.Clips && around.rotation == 0)
        around.clip = around.clip.intersected(rect);
    if (!around.clip.isEmpty()) {
        placeChildren(object, corner, around);
        if (typeid(object) == typeid(ScrollingFrame)) {
            entry.isBars = true;
            placed.push_back(entry);
        }
    }
    placed[index].subtreeEnd = static_cast<std::uint32_t>(placed.size());
}

// Whether the entry was worked out from the same corner and surroundings, and so would come out the same.
bool Screen::wasPlacedIn(const Placed& was, Vec2 corner, const Surroundings& outer)
{
    return was.corner == corner && was.clip == outer.clip && was.outerRotation == outer.rotation &&
           was.outerShift == outer.shift && was.takesPointer == outer.takesPointer;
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
    if (was.object != &object || was.isBars || !wasPlacedIn(was, corner, outer))
        return false;

    auto& placed = present.placed;
    const auto index = static_cast<std::uint32_t>(placed.size());
    object.placedAt = index;
    placed.insert(placed.end(), previous.placed.begin() + from, previous.placed.begin() + was.subtreeEnd);
    const std::uint32_t shift = index - from;
    for (auto each = placed.begin() + index; each != placed.end(); ++each) {
        each->isKept = true;
        each->subtreeEnd += shift;
    }
    return true;
}

void Screen::paint(Placed& each)
{
    auto& items = present.list.items;
    const auto begin = static_cast<std::uint32_t>(items.size());
    if (each.isKept && !repaintsAll && each.object != highlighted.get()) {
        items.insert(items.end(), previous.list.items.begin() + each.itemsBegin,
                     previous.list.items.begin() + each.itemsEnd);
    } else {
        Canvas canvas(present.list, each.rect, each.clip, each.rotation);
        if (each.isBars) {
            static_cast<const ScrollingFrame&>(*each.object).paintBars(canvas);
        } else {
            each.object->paint(canvas);
            each.freesPointer = each.object->freesPointer();
            if (each.object == highlighted.get())
                paintHighlight(each);
        }
    }
    each.itemsBegin = begin;
    each.itemsEnd = static_cast<std::uint32_t>(items.size());
    present.list.freesPointer = present.list.freesPointer || each.freesPointer;
}

void Screen::paintHighlight(const Placed& each)
{
    const GuiObject* image = each.object->SelectionImage.get().get();
    if (!image) {
        Canvas(present.list, each.rect.grown(HIGHLIGHT_MARGIN), each.clip, each.rotation).add(HIGHLIGHT);
    } else if (image->Visible) {
        const Vec2 size = each.rect.size();
        const Rect rect = Rect::at(each.rect.Min + image->Position->resolve(size), image->Size->resolve(size));
        Canvas canvas(present.list, rect, each.clip, each.rotation);
        image->paint(canvas);
    }
}

} // namespace quelmar
