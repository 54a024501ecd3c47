#include "Modules/DeveloperConsoleModule/Dragging.h"

namespace quelmar::console {

void Dragging::Grip::show() const
{
    if (effect)
        effect(dragging, hovering);
}

void Dragging::ConnectButtonDragging(GuiButton& button, std::function<Move()> onPress, ButtonEffect effect)
{
    const auto grip = std::make_shared<Grip>(Grip{std::move(effect)});
    const auto setHovering = [grip](bool hovering) {
        if (std::exchange(grip->hovering, hovering) != hovering)
            grip->show();
    };
    button.PointerEntered.connect([setHovering] { setHovering(true); });
    button.PointerLeft.connect([setHovering] { setHovering(false); });
    button.InputBegan.connect([this, grip, onPress = std::move(onPress)](const Input& input) {
        if (input.isPrimaryPress() && !held)
            start(grip, input, onPress());
    });
}

void Dragging::start(const Ref<Grip>& grip, const Input& press, Move move)
{
    held = grip;
    grip->dragging = true;
    grip->show();
    following += client.input.Changed.connect([press, move = std::move(move)](const Input& input, bool) {
        if (input.isPointing() && input.touch == press.touch)
            move(input.position - press.position);
    });
    following += client.input.Ended.connect([this, press](const Input& input, bool) {
        if (input.type == press.type && input.touch == press.touch)
            stop();
    });
}

void Dragging::stop()
{
    following.clear();
    if (const auto grip = std::exchange(held, nullptr)) {
        grip->dragging = false;
        grip->show();
    }
}

} // namespace quelmar::console
