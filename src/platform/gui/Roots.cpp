/*
 * Carries screen area, visibility and camera placement into the GUI trees. A new area or billboard
 * placement first invalidates the size, then requests a redraw and polls the subtree. Whether a
 * root shows depends on its own switch and its container's.
 */
#include "platform/gui/Roots.h"

#include "platform/gui/Stage.h"
#include "platform/gui/TextBox.h"
#include "platform/runtime/Scope.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Part.h"

#include <utility>

namespace quelmar {

void GuiContainer::setArea(Vec2 size)
{
    area = size;
    invalidateSize();
    requestRedraw();
    pollSubtree();
}

void GuiContainer::setShown(bool wanted)
{
    if (std::exchange(shown, wanted) == wanted)
        return;
    requestRedraw();
    // `shown` has already changed, so whatever runs on the focus release or `Hidden` sees the new
    // state.
    const auto box = stage() ? stage()->focusedBox : nullptr;
    if (!shown && box && box->isDescendantOf(*this))
        box->releaseFocus();
    if (!shown)
        Hidden.fire();
}

bool isHiddenWithItsGui(const Scope* script)
{
    const auto object = script ? script->script.lock() : nullptr;
    const auto container = object ? object->findAncestorOfClass<GuiContainer>() : nullptr;
    return container && !container->isShown();
}

bool GuiRoot::isShown() const
{
    const GuiContainer* container = guiParent() ? guiParent()->asContainer() : nullptr;
    return Enabled && container && container->isShown();
}

void Billboard::follow(const Camera& camera, Vec2 origin)
{
    // Stays zero without a live part or a projection, and a zero distance hides the billboard.
    Placement present;
    if (const auto part = as<Part>(Adornee.get()); part && part->isLive()) {
        // An `ExtentsOffset` of 1 along a 4-stud side adds 2 studs; the camera, not the part,
        // turns the sum.
        const Vec3 offset = StudsOffset + scaled(ExtentsOffset, part->Size / 2);
        const Vec3 anchor = part->Placement->Position + camera.Placement->turn(offset);
        if (const auto seen = camera.project(anchor))
            present = {seen->pixel - origin, seen->pixelsPerStud, seen->depth};
    }
    // An unchanged placement costs no layout or redraw.
    if (present == placement)
        return;
    placement = present;
    invalidateSize();
    requestRedraw();
    pollSubtree();
}

Vec2 Billboard::measure() const
{
    return Size->resolve({placement.pixelsPerStud, placement.pixelsPerStud});
}

void Billboard::onPropertyWritten(const PropertyBase& written)
{
    GuiRoot::onPropertyWritten(written);
    if (&written == &Size)
        invalidateSize();
}

void Billboard::afterPropertyWritten(const PropertyBase& written)
{
    if (&written == &Size || &written == &Parent)
        pollSubtree();
}

} // namespace quelmar
