// Turns a draw list into pixels.
#pragma once

#include "platform/gui/DrawList.h"
#include "sdl/Fonts.h"
#include "sdl/Images.h"

namespace quelmar::host {

class Painter {
public:
    Painter(Fonts& fonts, Images& images) : fonts(fonts), images(images) {}

    // Paints in list order, so later items cover earlier ones; an item whose clip misses the
    // target is skipped.
    void paint(Bitmap& target, const DrawList& list);

private:
    void paint(Bitmap& target, const Placement& place, const Fill& fill);
    void paint(Bitmap& target, const Placement& place, const Picture& picture);
    void paint(Bitmap& target, const Placement& place, const TextRun& run);

    // Borrowed, like the images: both must outlive the painter.
    Fonts& fonts;
    Images& images;
};

} // namespace quelmar::host
