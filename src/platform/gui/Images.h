// The GUI objects that show an image.
#pragma once

#include "platform/gui/GuiObject.h"

namespace quelmar {

class alignas(LINE_BYTES) ImageObject : public virtual GuiObject {
public:
    Property<std::string> Image{this, "Image"};
    Property<Color> ImageColor{this, "ImageColor", WHITE};
    Property<double> ImageTransparency{this, "ImageTransparency"};
    // In the image's pixels. Anything but the zero rectangle draws the image as a nine-slice.
    Property<Rect> SliceCenter{this, "SliceCenter"};

    void paint(Canvas& canvas) const override;
};

class ImageLabel : public Class<ImageLabel, ImageObject> {
public:
    static constexpr std::string_view ClassName = "ImageLabel";
};

class ImageButton : public Class<ImageButton, ImageObject, GuiButton> {
public:
    static constexpr std::string_view ClassName = "ImageButton";
};

} // namespace quelmar
