#include "platform/gui/Screen.h"

#include "platform/gui/Canvas.h"
#include "platform/scene/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <typeinfo>

namespace quelmar {
namespace {

constexpr Seconds CARET_BLINK_PERIOD = 1;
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
    setInset(inset);
}

void Screen::setInset(const Inset& newInset)
{
    inset = newInset;
    const Vec2 area = size() - origin() - Vec2{inset.right, inset.bottom};
    coreGui->setArea(area);
    playerGui->setArea(area);
}

Vec2 Screen::measureText(std::string_view text, Font font, int size, std::optional<double> wrapWidth) const
{
    return layOutText(stage.fonts, text, font, size, wrapWidth).bounds;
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
    return list;
}

std::vector<Screen::Hit> Screen::hitsAt(Vec2 point)
{
    refresh();
    const Vec2 pixel = point + origin();
    std::vector<Hit> hits;
    for (auto each = placed.rbegin(); each != placed.rend(); ++each) {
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
}

void Screen::refresh()
{
    if (!link->needsRedraw)
        return;
    link->needsRedraw = false;

    placed.clear();
    auto billboards = roots<Billboard>();
    std::stable_sort(billboards.begin(), billboards.end(),
                     [](const auto& a, const auto& b) { return a->distance() > b->distance(); });
    for (const auto& billboard : billboards)
        placeRoot(*billboard, billboard->Active);
    for (const auto& root : roots<ScreenGui>())
        placeRoot(*root, true);

    list.items.clear();
    list.freesPointer = false;
    ++list.revision;
    for (const Placed& each : placed)
        paint(each);
}

void Screen::placeRoot(GuiRoot& root, bool takesPointer)
{
    if (!root.isShown())
        return;
    const auto first = std::ssize(placed);
    placeChildren(root, origin() + root.AbsolutePosition, {.clip = {{}, size()}, .takesPointer = takesPointer});
    sortByZ(first);
}

// Stable: at equal z, tree order. Sorts small keys rather than the entries, and only when the order is off.
void Screen::sortByZ(std::ptrdiff_t first)
{
    const auto byZ = [](const Placed& a, const Placed& b) { return a.zIndex < b.zIndex; };
    if (std::is_sorted(placed.begin() + first, placed.end(), byZ))
        return;
    sortKeys.clear();
    for (auto index = first; index < std::ssize(placed); ++index) {
        const auto biasedZ = static_cast<std::uint64_t>(static_cast<std::int64_t>(placed[index].zIndex) - INT32_MIN);
        sortKeys.push_back(biasedZ << 32 | static_cast<std::uint64_t>(index - first));
    }
    std::ranges::sort(sortKeys);
    unsorted.assign(placed.begin() + first, placed.end());
    for (std::size_t rank = 0; rank < sortKeys.size(); ++rank)
        placed[first + rank] = unsorted[sortKeys[rank] & UINT32_MAX];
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
        for (const GuiNode::ChildPlace& child : *places) {
            if (child.object)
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
    Surroundings around = outer;
    Rect rect = Rect::at(corner, object.AbsoluteSize);
    if (std::isfinite(object.Rotation) && (outer.rotation != 0 || object.Rotation != 0)) {
        const Vec2 center = rect.center().rotated(outer.rotation) + outer.shift;
        around.rotation += object.Rotation;
        around.shift = center - rect.center().rotated(around.rotation);
        rect = rect.moved(center - rect.center());
    }

    Placed entry{&object, rect, outer.clip, around.rotation, object.ZIndex, false, outer.takesPointer};
    placed.push_back(entry);
    if (object.Clips && around.rotation == 0)
        around.clip = around.clip.intersected(rect);
    if (around.clip.isEmpty())
        return;
    placeChildren(object, corner, around);
    if (typeid(object) == typeid(ScrollingFrame)) {
        entry.isBars = true;
        placed.push_back(entry);
    }
}

void Screen::paint(const Placed& each)
{
    Canvas canvas(list, each.rect, each.clip, each.rotation);
    if (each.isBars) {
        static_cast<const ScrollingFrame&>(*each.object).paintBars(canvas);
        return;
    }
    each.object->paint(canvas);
    list.freesPointer = list.freesPointer || each.object->freesPointer();
    if (each.object == highlighted.get())
        paintHighlight(each);
}

void Screen::paintHighlight(const Placed& each)
{
    const GuiObject* image = each.object->SelectionImage.get().get();
    if (!image) {
        Canvas(list, each.rect.grown(HIGHLIGHT_MARGIN), each.clip, each.rotation).add(HIGHLIGHT);
    } else if (image->Visible) {
        const Vec2 size = each.rect.size();
        const Rect rect = Rect::at(each.rect.Min + image->Position->resolve(size), image->Size->resolve(size));
        Canvas canvas(list, rect, each.clip, each.rotation);
        image->paint(canvas);
    }
}

} // namespace quelmar
