// The console's animations, and how its buttons answer the pointer.
#pragma once

#include "platform/Platform.h"

namespace quelmar::console {

// Told whether a button is held and whether the pointer is over it.
using ButtonEffect = std::function<void(bool clicking, bool hovering)>;

// Calls `callback` on each frame with the eased progress, last of all with 1. `running` holds the animation of one
// thing: starting another in it, or clearing it, stops the one before where it is.
void RenderLerpAnimation(Client& client, Connections& running, Seconds length, std::function<void(double)> callback);

// Fades the object's background between its present colour and two lighter ones.
ButtonEffect CreateButtonEffectFunction(Client& client, const Ref<GuiObject>& object);

// Nothing hovers on a touch device.
void ConnectButtonHover(Client& client, GuiButton& button, ButtonEffect effect);

// The usual case: the button's own background fades.
void addColorEffect(Client& client, const Ref<GuiButton>& button);

} // namespace quelmar::console
