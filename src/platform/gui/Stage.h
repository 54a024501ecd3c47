// What the GUI objects of one client share. The client owns it; objects that outlive the client lose it.
#pragma once

#include "platform/text/TextSegmenter.h"
#include "platform/gui/Tweens.h"

namespace quelmar {

class TextBox;
class TextService;

struct Stage {
    TextService& fonts;
    Tweens tweens;
    Ref<TextBox> focusedBox;
    TextSegmenter segmenter;
};

// The objects' way to their stage, which stays valid when the stage has gone.
struct StageLink {
    Stage* stage = nullptr;
    bool needsRedraw = true;
    std::uint64_t layoutCount = 0; // sizes and texts worked out so far
    // Counts the screen's refreshes from 1. A node that changes is stamped with the present round, and so are
    // its ancestors, so that a subtree whose stamp is older than the last refresh looks as it did then.
    std::uint64_t round = 1;
};

} // namespace quelmar
