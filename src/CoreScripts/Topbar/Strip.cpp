/*
 * Builds the bar's frame and its shadow, and derives how both look from the shared state. The
 * frame starts one thickness above the top edge of the root, and `reserveInset` makes the room
 * that brings it into view. Whoever changes `topbarEnabled` or `settingsActive` must call
 * `UpdateBackgroundTransparency` afterwards, since these are plain fields that report nothing.
 */
#include "CoreScripts/Topbar/Strip.h"

namespace quelmar::topbar {
namespace {

constexpr double TOPBAR_THICKNESS = 36;
constexpr double ANDROID_TOPBAR_THICKNESS = 48;
constexpr double SHADOW_HEIGHT = 3;
constexpr Color TOPBAR_BACKGROUND_COLOR = Color::rgb(31, 31, 31);
constexpr double TOPBAR_OPAQUE_TRANSPARENCY = 0;

} // namespace

Strip::Strip(Client& client)
    : client(client),
      thickness(client.device.platform == Platform::Android ? ANDROID_TOPBAR_THICKNESS : TOPBAR_THICKNESS),
      frame(Create<Frame>({
          prop::Name = "TopBarContainer",
          prop::Position = {0, 0, 0, -thickness},
          prop::Size = {1, 0, 0, thickness},
          prop::BackgroundColor = TOPBAR_BACKGROUND_COLOR,
          prop::BorderWidth = 0,
          prop::Active = true,
          prop::Parent = client.root,
      })),
      shadow(Create<ImageLabel>({
          prop::Name = "TopBarShadow",
          prop::Position = {0, 0, 1, 0},
          prop::Size = {1, 0, 0, SHADOW_HEIGHT},
          prop::BackgroundTransparency = 1,
          prop::Image = "qmrasset://textures/ui/TopBar/dropshadow.png",
          prop::Visible = false,
          prop::Parent = frame,
      }))
{
    client.screen.playerGui->TopbarTransparency.onChange(this, &Strip::UpdateBackgroundTransparency);
}

void Strip::UpdateBackgroundTransparency()
{
    const double resting = topbarEnabled ? client.screen.playerGui->TopbarTransparency.get() : 1;
    // Open settings make the bar opaque even when it is switched off; otherwise a switched-off bar
    // is fully transparent.
    frame->BackgroundTransparency = settingsActive ? TOPBAR_OPAQUE_TRANSPARENCY : resting;
    // The shadow needs a resting transparency of exactly 0, so at 0.5, or with the bar off, there
    // is none.
    shadow->Visible = !settingsActive && resting == TOPBAR_OPAQUE_TRANSPARENCY;
}

void Strip::reserveInset()
{
    client.screen.setInset({.top = thickness});
    // The event is optional; without it the inset is still set.
    if (const auto changed = client.root->findChild<BindableEvent>("GuiInsetChanged"))
        changed->fire({0, thickness, 0, 0});
}

} // namespace quelmar::topbar
