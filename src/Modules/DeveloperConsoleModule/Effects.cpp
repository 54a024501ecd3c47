#include "Modules/DeveloperConsoleModule/Effects.h"

#include "Modules/DeveloperConsoleModule/Style.h"

namespace quelmar::console {
namespace {

constexpr Seconds PRESS_FADE_TIME = 0.125;
constexpr Seconds FADE_TIME = 0.25;

struct HoverState {
    void set(bool isClicking, bool isHovering)
    {
        const std::pair state{isClicking, isHovering && canHover};
        if (state == std::pair{clicking, hovering})
            return;
        std::tie(clicking, hovering) = state;
        effect(clicking, hovering);
    }

    ButtonEffect effect;
    bool canHover = true;
    bool clicking = false;
    bool hovering = false;
};

} // namespace

void RenderLerpAnimation(Client& client, Connections& running, Seconds length, std::function<void(double)> callback)
{
    running.clear();
    running += client.RenderStepped.connect(
        [&client, &running, length, callback = std::move(callback), start = client.tasks.now()] {
            const double progress = (client.tasks.now() - start) / length;
            if (progress >= 1)
                running.clear();
            callback(progress >= 1 ? 1 : eased(Curve::Sine, Ease::InOut, progress));
        });
}

ButtonEffect CreateButtonEffectFunction(Client& client, const Ref<GuiObject>& object)
{
    const Color normal = object->BackgroundColor;
    return [&client, object, normal, fade = std::make_shared<Connections>()](bool clicking, bool hovering) {
        const Color from = object->BackgroundColor;
        const Color resting = hovering ? Style::GetButtonHoverColor(normal) : normal;
        const Color to = clicking ? Style::GetButtonDownColor(normal) : resting;
        RenderLerpAnimation(client, *fade, clicking ? PRESS_FADE_TIME : FADE_TIME,
                            [=](double share) { object->BackgroundColor = Style::blend(from, to, share); });
    };
}

void ConnectButtonHover(Client& client, GuiButton& button, ButtonEffect effect)
{
    const auto state = std::make_shared<HoverState>(HoverState{std::move(effect), !client.device.hasTouch});
    button.Pressed.connect([state] { state->set(true, true); });
    button.Released.connect([state] { state->set(false, true); });
    button.PointerEntered.connect([state] { state->set(state->clicking, true); });
    button.PointerLeft.connect([state] { state->set(false, false); });
}

void addColorEffect(Client& client, const Ref<GuiButton>& button)
{
    ConnectButtonHover(client, *button, CreateButtonEffectFunction(client, button));
}

} // namespace quelmar::console
