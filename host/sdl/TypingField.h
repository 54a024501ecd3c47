// What a touch device's own keyboard shows above its keys: the text being typed, in a field at the bottom of the window.
#pragma once

#include "platform/gui/DrawList.h"

namespace quelmar {
class Client;
class TextService;
} // namespace quelmar

namespace quelmar::host {

// The field over the interface, in window pixels, while a text box has the focus on a device with touch; else nothing.
// It is the engine's drawing: the client's tree and draw list stay as they are. Its texts are views into the box.
DrawList drawTypingField(const Client& client, TextService& fonts);

} // namespace quelmar::host
