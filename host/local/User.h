// A scripted user at one client. Their input enters where real input does.
#pragma once

#include "platform/Client.h"

namespace quelmar::host {

// Positions are window pixels. On a touch device the pointer is a finger.
class User {
public:
    explicit User(Client& client) : client(client) {}

    // A gamepad's button or stick connects the first gamepad.
    void keyDown(Key key) { sendKey(key, true); }
    void keyUp(Key key) { sendKey(key, false); }
    void stick(Vec2 position);
    void type(std::string_view text) { client.router.text(text); }

    void move(Vec2 pixel);
    void press(Vec2 pixel);
    void release(Vec2 pixel);
    void rightClick(Vec2 pixel);
    void wheel(double notches) { client.router.wheel(notches); }

    // The objects that a path names, in tree order: names joined by "/", each a descendant of the one before.
    std::vector<Ref<Object>> findAll(std::string_view path) const;

    // The first of them that is shown, with its centre inside the window, not clipped away and not under the device's
    // keyboard; else null.
    Ref<GuiObject> findOnScreen(std::string_view path) const;

    Vec2 centerOf(const GuiObject& object) const { return object.bounds().center() + client.screen.origin(); }

private:
    void sendKey(Key key, bool down);
    bool isOnScreen(const GuiObject& object) const;

    Client& client;
};

} // namespace quelmar::host
