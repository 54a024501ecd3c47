// One speech bubble.
#pragma once

#include "platform/Platform.h"
#include "platform/services/SpeechService.h"

namespace quelmar::bubbles {

inline constexpr Vec2 BILLBOARD_SIZE{400, 250}; // near the camera
inline constexpr Vec2 DISTANT_STUDS{4, 3};
inline constexpr double TAIL_HEIGHT = 14; // also the gap between two bubbles

// Cuts a text of more than 124 bytes, at a character boundary, and ends it with "...".
std::string SanitizeChatLine(std::string_view text);

// How long a line stands before it may fade. The user's own lines go sooner.
Seconds ComputeBubbleLifetime(std::string_view text, bool isOwn);

// The "..." that stands for all of a distant speaker's lines. It scales with its billboard.
Ref<ImageLabel> CreateSmallTalkBubble();

class Bubble {
public:
    // Grows out of the middle of the frame's bottom edge.
    Bubble(Client& client, const Ref<Frame>& frame, std::string_view text, SpeechColor color, bool isOwn);
    Bubble(const Bubble&) = delete;
    ~Bubble() { image->destroy(); }

    double height() const { return size.Y.Offset; }
    bool isDue(Seconds now) const { return now >= dueTime; }

    // Makes way for a newer bubble: loses its tail, dims its text and moves its top that far above the frame's bottom.
    void raiseTo(double top);

    void fade(Seconds elapsed);
    bool hasFaded() const { return image->ImageTransparency >= 1; }

private:
    Dim2 positionAt(double top) const;

    Ref<TextLabel> label;
    Ref<ImageLabel> tail;
    Ref<ImageLabel> image;
    Dim2 size;
    Seconds dueTime = 0;
};

} // namespace quelmar::bubbles
