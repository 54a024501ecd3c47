/*
 * Lines are measured once and placed under one another in a stack frame whose bottom edge is
 * pinned to the canvas's. Two heights drive this: the stack's keeps growing as lines are dropped,
 * the canvas's counts just the lines held, so the space of dropped lines slides out above the
 * canvas. A full relayout, deferred by a task, sets both heights equal again. Scrolling starts
 * disabled, and the paging keys do nothing until it is enabled.
 */
#include "Modules/Chat/History.h"

namespace quelmar::chat {
namespace {

constexpr double MAX_UDIM_SIZE = 32767; // the largest pixel offset that every engine can hold
constexpr double SCROLLBAR_THICKNESS = 7;
constexpr double MARGIN = 10;
constexpr double NARROWING = 14;
constexpr double BOTTOM_TOLERANCE = 5;

} // namespace

History::History(Context& context, const Ref<Frame>& parent)
    : context(context),
      stack(Create<Frame>({prop::Name = "MessageContainer", prop::BackgroundTransparency = 1})),
      scroller(Create<ScrollingFrame>({
          prop::Name = "ChatWindow",
          prop::Position = {0, MARGIN, 0, MARGIN},
          prop::Size = {1, -NARROWING, 1, -2 * MARGIN},
          prop::BackgroundTransparency = 1,
          prop::BorderWidth = 0,
          prop::Selectable = false,
          prop::Parent = parent,
          stack,
      }))
{
    fitCanvas();
    setScrollingEnabled(false);
    context.client.input.Began.connect([this](const Input& input, bool) { page(input.key); });
}

void History::PushMessageIntoQueue(std::unique_ptr<ChatLine> line)
{
    // Must be read before the canvas grows, or a reader at the bottom would seem to have scrolled
    // up and would stop following.
    const bool follows = IsScrolledDown();
    // Past 16383.5 pixels a relayout is ordered, well before the offsets reach the limit.
    if (stackHeight > MAX_UDIM_SIZE / 2)
        OnResize();

    line->GetGui()->Parent = stack;
    place(*line);
    if (!chatsVisible)
        line->FadeOut(/*instant=*/true);
    chats.push_back(std::move(line));
    if (chats.size() > context.settings.MaxWindowChatMessages) {
        // The stack's height stays as it is, since the remaining lines keep their offsets in it.
        canvasHeight -= chats.front()->height();
        chats.pop_front();
    }

    fitCanvas();
    if (follows)
        ScrollToBottom();
}

void History::OnResize()
{
    // Further calls before the relayout runs are absorbed by the one already due.
    if (!std::exchange(relayoutIsDue, true))
        context.client.tasks.delay(0, [this] { relayOut(); });
}

void History::setScrollingEnabled(bool enabled)
{
    scroller->ScrollingEnabled = enabled;
    scroller->BarThickness = enabled ? SCROLLBAR_THICKNESS : 0;
}

void History::FadeInChats()
{
    if (std::exchange(chatsVisible, true))
        return;
    for (const auto& line : chats)
        line->FadeIn();
}

void History::FadeOutChats()
{
    if (!std::exchange(chatsVisible, false))
        return;
    context.namePopup.hide();
    for (const auto& line : chats)
        line->FadeOut(/*instant=*/!line->GetGui()->bounds().touches(scroller->bounds()));
}

void History::relayOut()
{
    relayoutIsDue = false;
    // With no area to measure against, the old heights and positions stay.
    if (!scroller->bounds().isEmpty()) {
        stackHeight = canvasHeight = 0;
        for (const auto& line : chats)
            place(*line);
        fitCanvas();
    }
    ScrollToBottom();
}

// Under everything placed before.
void History::place(ChatLine& line)
{
    line.OnResize();
    line.GetGui()->Position = {0, 0, 0, stackHeight};
    stackHeight += line.height();
    canvasHeight += line.height();
}

// The stack's bottom edge is the canvas's.
void History::fitCanvas()
{
    // With 51 lines of 20 pixels and the first dropped, the stack is 1020 high and the canvas
    // 1000. The stack's top lies at -20, so the second line, at 20 in the stack, lands at the
    // canvas's top.
    stack->Size = {1, -(SCROLLBAR_THICKNESS + 1), 0, stackHeight};
    stack->Position = {0, 0, 1, -stackHeight};
    scroller->CanvasSize = {1, -NARROWING, 0, canvasHeight};
}

bool History::IsScrolledDown() const
{
    return scroller->scrollRange().Y - scroller->CanvasPosition->Y <= BOTTOM_TOLERANCE;
}

void History::ScrollToBottom()
{
    scroller->CanvasPosition = scroller->scrollRange();
}

void History::page(Key key)
{
    if (!scroller->ScrollingEnabled)
        return;
    const Vec2 onePage{0, scroller->AbsoluteSize->Y};
    switch (key) {
    case Key::PageUp: scroller->CanvasPosition = scroller->CanvasPosition - onePage; break;
    case Key::PageDown: scroller->CanvasPosition = scroller->CanvasPosition + onePage; break;
    case Key::Home: scroller->CanvasPosition = {}; break;
    case Key::End: ScrollToBottom(); break;
    default: break;
    }
}

} // namespace quelmar::chat
