// The picture that one client shows: the backdrop, the interface over it, and over that the engine's typing field.
#pragma once

#include "platform/text/TextLayout.h"
#include "sdl/Backdrop.h"
#include "sdl/Painter.h"

namespace quelmar {
class Client;
}

namespace quelmar::host {

class View {
public:
    View(Client& client, Fonts& fonts);

    // Brings the picture up to date. False when nothing has changed, which costs no drawing. Colour glyphs that were
    // not ready come in a later refresh.
    bool refresh();

    const Bitmap& picture() const { return composed; }

    // With every glyph. Raises an error when the file cannot be written.
    void saveScreenshot(const std::string& file);

private:
    Client& client;
    std::vector<std::string> missingImages; // not yet logged
    Images images;
    Fonts& fonts;
    Painter painter;
    ShapedLine fieldLine; // the typing field's, which its drawing refers to
    std::optional<Scene> drawnScene;
    std::uint64_t drawnRevision = 0;
    bool lacksPictures = false;
    Bitmap backdrop;
    Bitmap composed;
};

} // namespace quelmar::host
