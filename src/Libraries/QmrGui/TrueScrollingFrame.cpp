// The frame that clips free-form content and scrolls it by moving its children.
#include "Libraries/QmrGui/Catchers.h"
#include "Libraries/QmrGui/ControlStrip.h"
#include "Libraries/QmrGui/QmrGui.h"
#include "Libraries/QmrGui/Widget.h"

namespace quelmar {
namespace widgets {
namespace {

constexpr double BUTTON_STEP = 7; // pixels of the thumb's travel

// Rounds up, but not for the error that sums of fractions leave.
double wholePixels(double length)
{
    // 10.0000000001 gives 10, while 10.2 gives 11.
    return std::ceil(length - 1e-6);
}

// A change to the content asks for a new measuring, and the measured span sizes the thumb. In the
// other direction, a moved thumb shifts the frame's direct children. Descendants at every visible
// level are measured, but only direct children are moved, as the rest go along with them.
class FreeScroller : public Widget {
public:
    FreeScroller(Frame& frame, Tasks& tasks);

    // Must stay declared before `hand`, which is built from its thumb.
    const ControlStrip strip;

private:
    // From the frame's top edge, so that it stays true when the frame moves on screen.
    struct Span {
        double top;
        double bottom;

        double height() const { return bottom - top; }

        friend bool operator==(const Span&, const Span&) = default;
    };

    void watch(const Ref<Object>& descendant);
    void forget(const Ref<Object>& descendant);

    void measure();
    void measureBelow(const GuiNode& holder, double frameTop);
    void remeasure();
    void sizeThumb();
    void moveContent();

    void putThumb(double pointerY, double grip);
    void holdButton(double step);
    void grabThumb(Vec2 pointer);

    Frame& frame;
    ScrollHand hand;
    NextFrame remeasuring;
    // Empty until a visible object has been measured.
    std::optional<Span> content;
    // The address serves as a key alone. Erasing an entry drops the connections to that object.
    std::map<const Object*, Connections> watched;
    bool internalChange = false; // our own moves of the content start no new measuring
};

FreeScroller::FreeScroller(Frame& frame, Tasks& tasks)
    : Widget(frame),
      frame(frame),
      hand(tasks, frame, strip.thumb),
      remeasuring(tasks, guarded(&FreeScroller::remeasure))
{
    strip.frame->Parent = refOf(frame);
    strip.upButton->Pressed.connect(guarded([this] { holdButton(-BUTTON_STEP); }));
    strip.downButton->Pressed.connect(guarded([this] { holdButton(BUTTON_STEP); }));
    strip.thumb->Pressed.connect(guarded(&FreeScroller::grabThumb));
    for (const auto& control : {strip.upButton, strip.downButton, strip.thumb})
        hand.stopOnRelease(*control);

    frame.DescendantAdded.connect(guarded(&FreeScroller::watch));
    frame.DescendantRemoving.connect(guarded(&FreeScroller::forget));
    // With no content measured yet there is no thumb to fit, and the first measuring will use the
    // new size anyway.
    frame.AbsoluteSize.onChange(guarded([this] {
        if (content) {
            measure();
            sizeThumb();
        }
    }));
}

void FreeScroller::watch(const Ref<Object>& descendant)
{
    const auto object = as<GuiObject>(descendant);
    // The strip is a descendant of the frame too. If its parts were watched, each move of the
    // thumb would count as a change of content.
    if (!object || object == strip.frame || object->isDescendantOf(*strip.frame))
        return;
    const auto changed = guarded([this, &object = *object] {
        if (!internalChange && object.Visible)
            remeasuring.request();
    });
    Connections& connections = watched[object.get()];
    connections += object->Size.onChange(changed);
    connections += object->Position.onChange(changed);
    // The arrival of an object counts as a change as well, because it may extend the content.
    changed();
}

void FreeScroller::forget(const Ref<Object>& descendant)
{
    if (watched.erase(descendant.get()) > 0)
        remeasuring.request();
}

void FreeScroller::measure()
{
    // Starts from nothing, so that content which has shrunk or gone leaves no old edges behind.
    content.reset();
    measureBelow(frame, frame.AbsolutePosition->Y);
}

void FreeScroller::measureBelow(const GuiNode& holder, double frameTop)
{
    for (GuiNode* node : holder.guiChildren()) {
        const GuiObject* object = node->asGuiObject();
        // A hidden object is skipped together with all that it holds.
        if (!object || !object->Visible || object == strip.frame.get())
            continue;
        // With the frame's top at 100, an object from 130 to 180 on screen counts as 30 to 80.
        const Rect area = object->bounds().moved({0, -frameTop});
        // The first object found sets both edges. Starting from zero instead would stretch the
        // span to the frame's top even when the content begins lower.
        const Span before = content.value_or(Span{area.Min.Y, area.Max.Y});
        content = Span{std::min(before.top, area.Min.Y), std::max(before.bottom, area.Max.Y)};
        measureBelow(*object, frameTop);
    }
}

// The thumb is sized anew only when the content's reach has changed.
void FreeScroller::remeasure()
{
    const auto before = content;
    measure();
    if (content != before)
        sizeThumb();
}

void FreeScroller::sizeThumb()
{
    if (!content)
        return;
    const double height = content->height();
    // A height of zero would be a divisor below. The strip is hidden and any hold on it ends.
    if (height <= 0) {
        strip.setShown(false);
        hand.release();
        return;
    }
    const bool fits = wholePixels(height - frame.AbsoluteSize->Y) <= 0;
    // Passes the share of the content in view and the share above it. A frame of 100 with content
    // of 400 whose top is at -150 gives 0.25 and 0.375.
    strip.showView(fits ? 1 : frame.AbsoluteSize->Y / height, fits ? 0 : -content->top / height);
    // Content that now fits is moved at once, so it does not stay where the last scroll left it.
    if (fits)
        moveContent();
}

void FreeScroller::moveContent()
{
    if (!content)
        return;
    // Set before the children move, so their Position handlers ask for no new measuring.
    internalChange = true;
    // A frame of 100, content of 400 and a progress of 0.5 put the content's top at -150. If it is
    // at -30 now, the shift is -120, and a child at 70 goes to -50.
    const double hidden = (frame.AbsoluteSize->Y - content->height()) * strip.progress();
    const double shift = hidden - wholePixels(content->top);
    for (const auto& child : frame.children<GuiObject>()) {
        if (child == strip.frame)
            continue;
        const double top = wholePixels(child->AbsolutePosition->Y - frame.AbsolutePosition->Y);
        // The place is written in pixels alone, so a child loses any vertical scale it had.
        child->Position = {child->Position->X, {0, top + shift}};
    }
    // The next shift is counted from the content's top, so the span must follow the move.
    measure();
    internalChange = false;
}

void FreeScroller::putThumb(double pointerY, double grip)
{
    if (strip.putThumb(pointerY, grip))
        moveContent();
}

void FreeScroller::holdButton(double step)
{
    // The thumb's place is read anew at each call, so repeated steps add up. The grip is zero
    // because the step is counted from the thumb's top edge.
    hand.hold([this, step] { putThumb(strip.thumb->AbsolutePosition->Y + step, 0); });
}

void FreeScroller::grabThumb(Vec2 pointer)
{
    // How far below its top the thumb was taken. Keeping this distance stops the thumb from
    // jumping to the pointer when the drag begins.
    const double grip = pointer.Y - strip.thumb->AbsolutePosition->Y;
    hand.drag(guarded([this, grip](double y) { putThumb(y, grip); }));
}

} // namespace
} // namespace widgets

using namespace widgets;

TrueScrollingFrame QmrGui::CreateTrueScrollingFrame() const
{
    const auto frame =
        Create<Frame>({prop::Name = "ScrollingFrame", prop::Active = true, prop::Size = FULL_SIZE, prop::Clips = true});
    return {frame, Widget::attach<FreeScroller>(frame, client.tasks).strip.frame};
}

} // namespace quelmar
