// The picture that one client shows: the backdrop with the interface over it.
#pragma once

#include "sdl/Backdrop.h"
#include "sdl/Painter.h"

namespace quelmar {
class Client;
}

namespace quelmar::host {

class View {
public:
    View(Client& client, Fonts& fonts);

    // Brings the picture up to date. False when nothing has changed, which costs no drawing.
    bool refresh();

    const Bitmap& picture() const { return composed; }

    // Raises an error when the file cannot be written.
    void saveScreenshot(const std::string& file);

private:
    Client& client;
    std::vector<std::string> missingImages; // not yet logged
    Images images;
    Painter painter;
    std::optional<Scene> drawnScene;
    std::uint64_t drawnRevision = 0;
    Bitmap backdrop;
    Bitmap composed;
};

} // namespace quelmar::host
