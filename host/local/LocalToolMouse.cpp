#include "local/LocalToolMouse.h"

namespace quelmar::host {
namespace {

class MouseFeed {
public:
    explicit MouseFeed(Client& client) : client(client) { aimAt(client.input.pointer()); }

    void onBegan(const Input& input, bool processed)
    {
        if (processed)
            return;
        if (input.isPrimaryPress()) {
            moveTo(input.position); // a finger arrives without having moved
            isHeld = true;
            mouse->Pressed.fire();
        } else if (input.type == InputType::Keyboard && input.key >= Key::Space && input.key < Key::Delete) {
            mouse->KeyPressed.fire(std::string(1, static_cast<char>(input.key)));
        }
    }

    void onChanged(const Input& input, bool processed)
    {
        if (input.isPointing() && (isHeld || !processed))
            moveTo(input.position);
    }

    // A press that the GUI took has no release in the scene.
    void onEnded(const Input& input, bool)
    {
        if (input.isPrimaryPress() && std::exchange(isHeld, false))
            mouse->Released.fire();
    }

    const Ref<ToolMouse> mouse = Create<ToolMouse>();

private:
    void aimAt(Vec2 position)
    {
        const Camera& camera = *client.camera;
        mouse->aim(camera.Placement->Position, camera.directionThrough(position + client.screen.origin()));
    }

    void moveTo(Vec2 position)
    {
        aimAt(position);
        mouse->Moved.fire();
    }

    Client& client;
    bool isHeld = false;
};

} // namespace

Ref<ToolMouse> makeToolMouse(Client& client)
{
    const auto feed = std::make_shared<MouseFeed>(client);
    client.input.Began.connect(std::bind_front(&MouseFeed::onBegan, feed));
    client.input.Changed.connect(std::bind_front(&MouseFeed::onChanged, feed));
    client.input.Ended.connect(std::bind_front(&MouseFeed::onEnded, feed));
    return feed->mouse;
}

} // namespace quelmar::host
