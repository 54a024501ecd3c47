// What a touch device's own keyboard shows above its keys: the text being typed, in a field at the bottom of the
// window.
#pragma once

#include "platform/gui/DrawList.h"
#include "platform/text/TextLayout.h"

namespace quelmar {
class Client;
class TextService;
} // namespace quelmar

namespace quelmar::host {

// The field over the rows that the screen gives the device's keyboard, in window pixels, and the focused text box's
// text and caret in it; nothing while the keyboard does not show. It is the engine's drawing: the client's tree and
// draw list stay as they are. Its texts are views into the box, and its runs into `shaped`, which keeps the line as
// shaped. The caret stands where the library places it, as in the box itself.
DrawList drawTypingField(const Client& client, TextService& fonts, ShapedLine& shaped);

} // namespace quelmar::host
