#include "sdl/View.h"

#include "platform/Client.h"
#include "platform/gui/Canvas.h"

namespace quelmar::host {
namespace {

Scene sceneOf(const Client& client)
{
    Scene scene{client.screen.size(), client.camera->Placement, client.camera->FieldOfView};
    for (const auto& object : client.world->workspace->descendants()) {
        if (const auto part = as<Part>(object); part && part->Transparency < 1)
            scene.boxes.push_back({part->Placement, part->Size, part->Paint->color, opacityOf(part->Transparency)});
    }
    return scene;
}

} // namespace

View::View(Client& client, Fonts& fonts)
    : client(client),
      images(findContentFolder(), [this](const std::string& address) { missingImages.push_back(address); }),
      painter(fonts, images)
{
}

bool View::refresh()
{
    Scene scene = sceneOf(client);
    const DrawList& list = client.screen.drawList();
    if (scene != drawnScene) {
        backdrop = drawBackdrop(scene);
        drawnScene = std::move(scene);
    } else if (list.revision == drawnRevision) {
        return false;
    }
    drawnRevision = list.revision;
    composed = backdrop;
    painter.paint(composed, list);

    // Only now, since the log's listeners may change the objects that the draw list refers to.
    for (const std::string& address : std::exchange(missingImages, {}))
        client.log.warn("The image " + address + " is missing");
    return true;
}

void View::saveScreenshot(const std::string& file)
{
    refresh();
    savePng(composed, file);
}

} // namespace quelmar::host
