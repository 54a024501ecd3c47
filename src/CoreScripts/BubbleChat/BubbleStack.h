// The billboard of one speaker: its bubbles, the newest lowest, which go in the order in which they came.
#pragma once

#include "CoreScripts/BubbleChat/Bubble.h"

#include <list>

namespace quelmar::bubbles {

class BubbleStack {
public:
    BubbleStack(Client& client, Ref<Part> anchor);
    BubbleStack(const BubbleStack&) = delete;
    ~BubbleStack() { billboard->destroy(); }

    // A bubble that this pushes out of the billboard is dropped, so a flood leaves no backlog.
    void push(std::string_view text, SpeechColor color, bool isOwn);

    // Fades the oldest bubble once its time is up.
    void step(Seconds elapsed);

    bool empty() const { return bubbles.empty(); }

    // By the distance from the camera: the bubbles, only "...", or nothing.
    void SetBillboardLOD();

private:
    void restack();

    Client& client;
    const Ref<Part> anchor;
    const Ref<ImageLabel> smallTalk;
    const Ref<Frame> frame;
    const Ref<Billboard> billboard;
    std::list<Bubble> bubbles; // newest first
};

} // namespace quelmar::bubbles
