#include "platform/gui/GuiObject.h"

#include "platform/gui/Canvas.h"
#include "platform/gui/Roots.h"
#include "platform/gui/Stage.h"
#include "platform/gui/TextBox.h"

#include <array>
#include <cmath>
#include <utility>

namespace quelmar {
namespace {

struct SkinLook {
    std::string_view image;
    double padding = 0;
};

constexpr Rect SKIN_SLICE_CENTER{{10, 10}, {22, 22}};
constexpr std::array<SkinLook, 9> SKIN_LOOKS{{
    {},
    {"qmrasset://textures/skins/RoundedDialog.png", 8},
    {"qmrasset://textures/skins/Square.png", 8},
    {"qmrasset://textures/skins/ChatBlue.png", 17},
    {"qmrasset://textures/skins/ChatGreen.png", 17},
    {"qmrasset://textures/skins/ChatRed.png", 17},
    {"qmrasset://textures/skins/StandardButton.png", 8},
    {"qmrasset://textures/skins/DefaultButton.png", 11},
    {"qmrasset://textures/skins/DropDownButton.png", 8},
}};

constexpr Rect EVERYWHERE{{-1e18, -1e18}, {1e18, 1e18}};

const SkinLook& lookOf(Skin skin)
{
    return SKIN_LOOKS.at(static_cast<std::size_t>(skin));
}

} // namespace

bool GuiObject::tweenPosition(const Dim2& position, const Motion& motion, Job onDone)
{
    return tween(Position, position, motion, std::move(onDone));
}

bool GuiObject::tweenSize(const Dim2& size, const Motion& motion, Job onDone)
{
    return tween(Size, size, motion, std::move(onDone));
}

bool GuiObject::tweenSizeAndPosition(const Dim2& size, const Dim2& position, const Motion& motion, Job onDone)
{
    const bool moves = tweenPosition(position, motion);
    return tweenSize(size, motion, std::move(onDone)) && moves;
}

bool GuiObject::tween(Property<Dim2>& channel, const Dim2& target, const Motion& motion, Job onDone)
{
    if (!stage())
        throw Error("Only a client's GUI objects can be tweened");
    return stage()->tweens.start(shared_from_this(), channel, target, motion, std::move(onDone));
}

bool GuiObject::isShown() const
{
    if (!Visible || !guiParent())
        return false;
    if (const GuiObject* holder = guiParent()->asGuiObject())
        return holder->isShown();
    const GuiRoot* root = guiParent()->asRoot();
    return root && root->isShown();
}

Rect GuiObject::contentArea() const
{
    const Rect inner = Rect{{}, size()}.grown(-lookOf(Skin).padding);
    return {inner.Min, max(inner.Min, inner.Max)};
}

const Rect& GuiObject::workOutExtent() const
{
    cachedExtent = ownExtent();
    if (Clips) {
        // Its children add nothing.
    } else if (const auto* places = childPlaces()) {
        const Rect area = contentArea();
        for (const ChildPlace& child : places->entries) {
            if (child.object)
                cachedExtent =
                    cachedExtent.united(child.extent.moved(area.Min + child.object->Position->resolve(area.size())));
        }
    } else {
        for (GuiNode* node : guiChildren()) {
            const GuiObject* child = node->asGuiObject();
            if (child && child->Visible)
                cachedExtent = cachedExtent.united(child->extent().moved(child->offsetInParent()));
        }
    }
    if (Rotation != 0)
        cachedExtent = EVERYWHERE;
    extentIsValid = true;
    return cachedExtent;
}

Rect GuiObject::ownExtent() const
{
    return Rect{{}, size()}.grown(std::max(0.0, BorderWidth.get()));
}

void GuiObject::paint(Canvas& canvas) const
{
    const Color shade = backgroundShade();
    if (Skin != Skin::None)
        canvas.add(Picture{.address = lookOf(Skin).image, .tint = shade, .sliceCenter = SKIN_SLICE_CENTER});
    else if (BackgroundTransparency < 1 && size().Y == 0) // of an object without height, the border leaves a line
        canvas.add(Fill{BorderColor, opacityOf(BackgroundTransparency)}, Rect{{}, {size().X, BorderWidth.get()}});
    else if (BackgroundTransparency < 1)
        canvas.add(Fill{BackgroundColor.get() * shade, opacityOf(BackgroundTransparency), BorderColor, BorderWidth});
}

Vec2 GuiObject::measure() const
{
    measuredIn = parentSize();
    return Size->resolve(measuredIn);
}

// A length that is no share of the area's stays what it was, but for a length of the area that is not finite, of which
// no share is.
bool GuiObject::mayResizeIn(Vec2 area) const
{
    const auto follows = [](const Dim& length, double was, double now) {
        return length.Scale != 0 ? was != now : !std::isfinite(was) || !std::isfinite(now);
    };
    return follows(Size->X, measuredIn.X, area.X) || follows(Size->Y, measuredIn.Y, area.Y);
}

Vec2 GuiObject::offsetInParent() const
{
    const Rect area = parentArea();
    return area.Min + Position->resolve(area.size());
}

void GuiPosition::writeAndTell(const Dim2& position)
{
    Property::operator=(position);
}

void GuiObject::onPropertyWritten(const PropertyBase& written)
{
    if (&written == &Position) {
        onMoved(Position);
        return;
    }
    requestRedraw();
    if (&written == &Visible) {
        invalidatePlace();
        invalidateParentExtent();
    } else if (&written == &Size || &written == &Skin) {
        invalidateSize();
        invalidateParentExtent();
    } else if (&written == &Clips || &written == &Rotation || &written == &BorderWidth) {
        invalidateExtent();
    }
}

void GuiObject::afterPropertyWritten(const PropertyBase& written)
{
    if (&written == &Position || &written == &Size || &written == &Skin || &written == &Parent)
        pollSubtree();
    if (&written == &Visible || &written == &Parent)
        releaseHiddenFocus();
}

// After a move, what is watched in its subtree is polled, and nothing else is done (so `GuiPosition` need not ask).
bool GuiObject::actsAfterWriting(const PropertyBase& written) const
{
    return &written != &Position || isWatchedBelow();
}

void GuiObject::releaseHiddenFocus()
{
    const auto box = stage() ? stage()->focusedBox : nullptr;
    if (box && (box.get() == this || box->isDescendantOf(*this)) && (!Visible || !isLive()))
        box->releaseFocus();
}

GuiButton::GuiButton()
{
    Active.setQuietly(true);
    Selectable.setQuietly(true);
}

void GuiButton::showPointer(Pointer state)
{
    if (std::exchange(pointer, state) != state && AutoColor)
        requestRedraw();
}

Color GuiButton::backgroundShade() const
{
    if (!AutoColor || !Active || pointer == Pointer::Away)
        return WHITE;
    return Color::grey(pointer == Pointer::Down ? 0.7 : 0.85);
}

} // namespace quelmar
