// The latest chat lines, stacked in a scrolling frame with the newest at the bottom.
#pragma once

#include "Modules/Chat/ChatLine.h"

namespace quelmar::chat {

class History {
public:
    History(Context& context, const Ref<Frame>& parent);

    // Drops the oldest line at the limit. No other line moves or is measured.
    void PushMessageIntoQueue(std::unique_ptr<ChatLine> line);

    // On the next frame, measures and stacks all lines anew and shows the newest.
    void OnResize();

    // The scroll bar, the wheel and the paging keys.
    void setScrollingEnabled(bool enabled);

    // A line that is added while the lines are faded out is hidden.
    void FadeInChats();
    void FadeOutChats();

private:
    void relayOut();
    void place(ChatLine& line);
    void fitCanvas();
    bool IsScrolledDown() const;
    void ScrollToBottom();
    void page(Key key);

    Context& context;
    const Ref<Frame> stack;
    const Ref<ScrollingFrame> scroller;
    std::deque<std::unique_ptr<ChatLine>> chats; // oldest first
    double stackHeight = 0;                      // includes the space of dropped lines, which lies above the canvas
    double canvasHeight = 0;                     // of the lines held
    bool chatsVisible = false;
    bool relayoutIsDue = false;
};

} // namespace quelmar::chat
