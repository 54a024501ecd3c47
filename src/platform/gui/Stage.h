// What the GUI objects of one client share. The client owns it; objects that outlive the client lose it.
#pragma once

#include "platform/gui/Tweens.h"

namespace quelmar {

class TextBox;
class TextService;

struct Stage {
    TextService& fonts;
    Tweens tweens;
    Ref<TextBox> focusedBox;
};

// The objects' way to their stage, which stays valid when the stage has gone.
struct StageLink {
    Stage* stage = nullptr;
    bool needsRedraw = true;
    std::uint64_t layoutCount = 0; // sizes and texts worked out so far
};

} // namespace quelmar
