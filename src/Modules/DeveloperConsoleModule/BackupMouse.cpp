/*
 * Shows an arrow image at the pointer while the console is visible, the device has a mouse and the
 * platform's icon is overridden as hidden. A change of the console's visibility or of the override
 * evaluates all three conditions anew.
 */
#include "Modules/DeveloperConsoleModule/BackupMouse.h"

namespace quelmar::console {
namespace {

constexpr Vec2 IMAGE_SIZE{64, 64}; // with the arrow's tip in the middle

} // namespace

BackupMouse::BackupMouse(Client& client, Ref<Object> parent)
    : client(client),
      parent(std::move(parent)),
      image(Create<ImageLabel>({
          prop::Name = "BackupMouse",
          prop::Size = Dim2::pixels(IMAGE_SIZE),
          prop::ZIndex = 8,
          prop::BackgroundTransparency = 1,
          prop::BorderWidth = 0,
          prop::Image = "qmrasset://Textures/ArrowFarCursor.png",
      }))
{
    client.input.MouseIconOverride.onChange(this, &BackupMouse::refresh);
}

void BackupMouse::setConsoleVisible(bool visible)
{
    consoleIsVisible = visible;
    refresh();
}

void BackupMouse::refresh()
{
    const bool isNeeded =
        consoleIsVisible && client.device.hasMouse && client.input.MouseIconOverride.get() == MouseIcon::Hidden;
    // Drops the former connection first, or repeated refreshes would pile up handlers.
    whileShown.clear();
    image->Parent = isNeeded ? parent : nullptr;
    if (isNeeded) {
        // Places the image at once, as no input may follow for a while.
        follow();
        whileShown += client.input.Changed.connect(this, &BackupMouse::follow);
    }
}

void BackupMouse::follow()
{
    // A pointer at (100, 80) puts the image's corner at (68, 48).
    image->Position = Dim2::pixels(client.input.pointer() - IMAGE_SIZE / 2);
}

} // namespace quelmar::console
