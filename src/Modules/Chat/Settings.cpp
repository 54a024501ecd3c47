/*
 * Picks text colours, chat layout and window size from flags, player settings and the width of the
 * root.
 */
#include "Modules/Chat/Settings.h"

namespace quelmar::chat {
namespace {

constexpr double PHONE_SCREEN_WIDTH = 640;
constexpr double TABLET_SCREEN_WIDTH = 1024;

constexpr Vec2 PHONE_CORNER{0.5, 0.5};
constexpr Vec2 TABLET_CORNER{0.4, 0.3};
constexpr Vec2 DESKTOP_CORNER{0.3, 0.25};

} // namespace

Settings standardSettings(const Client& client)
{
    // The members not named here keep the defaults of `Settings`.
    return {.GlobalTextColor = usesTopBar(client) ? Color::rgb(112, 110, 106) : Color::rgb(255, 255, 243)};
}

bool usesTopBar(const Client& client)
{
    return client.flags.isOn("UseInGameTopBar");
}

bool isBubbleOnly(const Client& client)
{
    return !client.world->players->ClassicChat && client.world->players->BubbleChat;
}

bool IsSmallScreenSize(const Client& client)
{
    return client.root->AbsoluteSize->X <= PHONE_SCREEN_WIDTH;
}

Vec2 windowCorner(const Client& client)
{
    // Both limits are inclusive: 640 is a phone, 641 to 1024 a tablet. At 800 wide the corner
    // falls at 0.4, which is 320 pixels.
    if (IsSmallScreenSize(client))
        return PHONE_CORNER;
    return client.root->AbsoluteSize->X <= TABLET_SCREEN_WIDTH ? TABLET_CORNER : DESKTOP_CORNER;
}

} // namespace quelmar::chat
