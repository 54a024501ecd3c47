/*
 * Turns scripted actions into calls on the client's input router, and finds interface objects by
 * path. Pressing, moving and releasing use the mouse or a single finger, depending on the device.
 * Object bounds and window pixels differ by the screen's origin; centerOf() adds it, so its result
 * can go straight to press().
 */
#include "local/User.h"

namespace quelmar::host {
namespace {

constexpr std::int64_t FINGER = 0;

// A script's name may itself hold a slash, so a name is matched against the front of the path.
void collect(const Object& above, std::string_view path, std::vector<Ref<Object>>& found)
{
    // With "Menu/List/Row", an object named "Menu" goes on with "List/Row" and one named
    // "Menu/List" with "Row". An object is listed once for each chain of names that leads to it.
    for (const auto& object : above.descendants()) {
        const std::string& name = object->Name;
        // Equality is tested first: past it, a path that starts with the name is longer than the
        // name, so the index below is in range.
        if (path == name)
            found.push_back(object);
        else if (path.starts_with(name) && path[name.size()] == '/')
            collect(*object, path.substr(name.size() + 1), found);
    }
}

} // namespace

void User::sendKey(Key key, bool down)
{
    // Relies on the order of Key: PadA and whatever follows it count as gamepad keys.
    const bool onGamepad = key >= Key::PadA;
    if (onGamepad)
        client.router.setGamepadConnected(InputType::Gamepad1, true);
    client.router.key(key, down, onGamepad ? InputType::Gamepad1 : InputType::Keyboard);
}

void User::stick(Vec2 position)
{
    client.router.setGamepadConnected(InputType::Gamepad1, true);
    client.router.stick(InputType::Gamepad1, Key::LeftStick, position);
}

void User::move(Vec2 pixel)
{
    if (!client.device.hasTouch)
        client.router.moveMouse(pixel);
    else
        client.router.touch(FINGER, InputState::Change, pixel);
}

void User::press(Vec2 pixel)
{
    if (client.device.hasTouch) {
        client.router.touch(FINGER, InputState::Begin, pixel);
        return;
    }
    // mouseButton carries no position, so the pointer has to be there first.
    move(pixel);
    client.router.mouseButton(InputType::MouseButton1, true);
}

void User::release(Vec2 pixel)
{
    if (pixel != client.input.pointer() + client.screen.origin())
        move(pixel);
    if (!client.device.hasTouch)
        client.router.mouseButton(InputType::MouseButton1, false);
    else
        client.router.touch(FINGER, InputState::End, pixel);
}

void User::rightClick(Vec2 pixel)
{
    client.router.moveMouse(pixel);
    client.router.mouseButton(InputType::MouseButton2, true);
    client.router.mouseButton(InputType::MouseButton2, false);
}

std::vector<Ref<Object>> User::findAll(std::string_view path) const
{
    std::vector<Ref<Object>> found;
    // The core interface comes first, so findOnScreen() prefers it to the player's.
    collect(*client.screen.coreGui, path, found);
    collect(*client.screen.playerGui, path, found);
    return found;
}

Ref<GuiObject> User::findOnScreen(std::string_view path) const
{
    for (const auto& candidate : findAll(path)) {
        if (auto object = as<GuiObject>(candidate); object && isOnScreen(*object))
            return object;
    }
    return nullptr;
}

bool User::isOnScreen(const GuiObject& object) const
{
    // Clipping is compared in the bounds' own coordinates, without the origin. The walk ends at
    // the first ancestor that is no GuiObject.
    for (auto above = as<GuiObject>(object.Parent.get()); above; above = as<GuiObject>(above->Parent.get())) {
        if (above->Clips && !above->bounds().contains(object.bounds().center()))
            return false;
    }
    const Vec2 center = centerOf(object);
    return object.isShown() && Rect{{}, client.screen.size()}.contains(center) &&
           !client.screen.keyboardArea().contains(center);
}

} // namespace quelmar::host
