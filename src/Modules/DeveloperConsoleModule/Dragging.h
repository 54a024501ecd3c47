// The drags of one console, by mouse or finger, one at a time. A drag lasts from a press until its release anywhere.
#pragma once

#include "Modules/DeveloperConsoleModule/Effects.h"

namespace quelmar::console {

class Dragging {
public:
    // Gets the pointer's net movement since the press.
    using Move = std::function<void(Vec2 travel)>;

    explicit Dragging(Client& client) : client(client) {}

    // `onPress` notes the state that the drag starts from. The effect counts a dragged button as held.
    void ConnectButtonDragging(GuiButton& button, std::function<Move()> onPress, ButtonEffect effect = {});

    void stop();

private:
    struct Grip {
        void show() const;

        ButtonEffect effect;
        bool dragging = false;
        bool hovering = false;
    };

    void start(const Ref<Grip>& grip, const Input& press, Move move);

    Client& client;
    Ref<Grip> held;
    Connections following;
};

} // namespace quelmar::console
