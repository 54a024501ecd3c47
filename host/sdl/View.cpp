#include "sdl/View.h"

#include "platform/Client.h"
#include "sdl/Surfaces.h"
#include "sdl/Survey.h"
#include "sdl/TypingField.h"

namespace quelmar::host {
namespace {

constexpr int LONGEST_WAIT_FOR_PICTURES = 4; // refreshes

} // namespace

View::View(Client& client, Fonts& fonts)
    : client(client),
      images(findContentFolder(), [this](const std::string& address) { missingImages.push_back(address); }),
      fonts(fonts),
      painter(fonts, images)
{
}

bool View::refresh()
{
    Scene scene = sceneOf(client);
    const DrawList& list = client.screen.drawList();
    // Some may have come while the last picture was being painted.
    const bool picturesCame = lacksPictures && (fonts.collectPictures() || !fonts.awaitsPictures());
    if (scene != drawnScene) {
        backdrop = drawBackdrop(scene);
        drawnScene = std::move(scene);
    } else if (list.revision == drawnRevision && !picturesCame) {
        return false;
    }
    drawnRevision = list.revision;
    composed = backdrop;
    painter.paint(composed, list);
    painter.paint(composed, drawTypingField(client, fonts, fieldLine));
    fonts.endFrame();
    lacksPictures = fonts.missedPictures();

    // Only now, since the log's listeners may change the objects that the draw list refers to.
    for (const std::string& address : std::exchange(missingImages, {}))
        client.log.warn("The image " + address + " is missing");
    return true;
}

void View::saveScreenshot(const std::string& file)
{
    refresh();
    // A picture that drops out of the glyphs' cache while the others come is asked for again, a few times at most.
    for (int attempt = 0; attempt < LONGEST_WAIT_FOR_PICTURES && lacksPictures; ++attempt) {
        fonts.finishPictures();
        refresh();
    }
    savePng(composed, file);
}

} // namespace quelmar::host
