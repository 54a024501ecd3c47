// The control strip of the true scroll frame: two arrow buttons and a thumb in a track between them.
#pragma once

#include "platform/Platform.h"

namespace quelmar::widgets {

// The thumb's place and height are fractions of the track, so the strip fits whatever size it is given.
class ControlStrip {
public:
    ControlStrip();

    void setShown(bool isShown) const;

    // Shows which share of the content is in view and which lies above. The two flags stay as they are.
    void showView(double shownShare, double shareAbove) const;

    // Puts the thumb's top `grip` pixels above the pointer and writes the flags. True when the thumb moved.
    bool putThumb(double pointerY, double grip) const;

    // How far the thumb has come, from 0 to 1; 0 while it is hidden.
    double progress() const;

    const Ref<BoolValue> atBottom;
    const Ref<BoolValue> atTop;
    const Ref<TextButton> upButton;
    const Ref<TextButton> downButton;
    const Ref<TextButton> thumb;
    const Ref<Frame> track;
    const Ref<Frame> frame;

private:
    double travel() const { return std::max(0.0, 1 - thumb->Size->Y.Scale); }
};

} // namespace quelmar::widgets
