/*
 * Draws the base object's look first and the image over it; an empty address or zero opacity
 * leaves only that look.
 */
#include "platform/gui/Images.h"

#include "platform/gui/Canvas.h"

namespace quelmar {

void ImageObject::paint(Canvas& canvas) const
{
    GuiObject::paint(canvas);
    const double opacity = opacityOf(ImageTransparency);
    if (Image->empty() || opacity == 0)
        return;
    const auto slice = SliceCenter == Rect() ? std::nullopt : std::optional(SliceCenter.get());
    canvas.add(Picture{Image.get(), ImageColor, opacity, slice});
}

} // namespace quelmar
