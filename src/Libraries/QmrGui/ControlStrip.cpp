/*
 * Builds the arrows, the track and the thumb, and converts between pointer pixels, the thumb's
 * place and a scroll progress. `showView` goes from the content to the thumb, `putThumb` from the
 * pointer to the thumb, and `progress` from the thumb back to a share for the content. The thumb's
 * own position and size are the only record of the state, so these methods can be called in any
 * order. `travel()`, the part of the track that the thumb leaves free, is the upper limit of its
 * place.
 */
#include "Libraries/QmrGui/ControlStrip.h"

#include "Libraries/QmrGui/Looks.h"
#include "Libraries/QmrGui/Widget.h"

namespace quelmar::widgets {
namespace {

constexpr double WIDTH = 18;
constexpr int ARROW_LINES = 6;
constexpr double AT_REST = 0.5; // transparencies
constexpr double HOVERED = 0.1;
constexpr double NEARLY_THE_END = 0.99;

Ref<TextButton> makeControl(const char* name, const Dim2& position, const Dim2& size)
{
    auto control = blankButton(name, {
                                         prop::AutoColor = false,
                                         prop::BackgroundColor = BLACK,
                                         prop::BorderColor = WHITE,
                                         prop::BackgroundTransparency = AT_REST,
                                         prop::Position = position,
                                         prop::Size = size,
                                         prop::ZIndex = 2,
                                     });
    // Captures a plain reference, because a `Ref` held by the control's own handler would keep the
    // control alive.
    followHover(*control, [&control = *control](bool isOver) {
        control.BackgroundTransparency = isOver ? HOVERED : AT_REST;
        for (const auto& line : control.children<Frame>())
            line->BackgroundTransparency = control.BackgroundTransparency;
    });
    return control;
}

// A frame of no height, whose border draws the line.
void addLine(const Ref<TextButton>& control, const std::string& name, double width, const Dim2& position, int z)
{
    Create<Frame>({
        prop::Name = name,
        prop::BorderColor = WHITE,
        prop::BackgroundTransparency = AT_REST,
        prop::Position = position,
        prop::Size = {0, width, 0, 0},
        prop::ZIndex = z,
        prop::Parent = control,
    });
}

// The direction is -1 for an arrow that points up, +1 for one that points down.
Ref<TextButton> makeArrowButton(const char* name, const Dim2& position, int direction)
{
    auto control = makeControl(name, position, {0, WIDTH, 0, WIDTH});
    // The lines are 12, 10, 8, 6, 4 and 2 px wide, and each starts 1 px further right, so all are
    // centred on x = 9, half of `WIDTH`. For an arrow pointing up, the widest lies 2 px below the
    // middle and the narrowest 3 px above it.
    for (int line = 0; line < ARROW_LINES; ++line)
        addLine(control, "tri" + std::to_string(line + 1), 12 - 2 * line, {0, 3 + line, 0.5, direction * (line - 2)},
                3);
    return control;
}

Ref<TextButton> makeThumb()
{
    auto thumb = makeControl("ScrollBar", {}, {0, WIDTH, 0.1, 0});
    for (const int offset : {0, -2, 2})
        addLine(thumb, "ScrollNub", 10, {0.5, -5, 0.5, offset}, 2);
    return thumb;
}

} // namespace

// The track takes in the thumb, and the frame takes in the rest, so the header must declare the
// parts before their containers. The track leaves 19 px free at each end: 18 for an arrow and 1 as
// a gap.
ControlStrip::ControlStrip()
    : atBottom(Create<BoolValue>({prop::Name = "ScrollBottom"})),
      atTop(Create<BoolValue>({prop::Name = "scrollUp"})),
      upButton(makeArrowButton("ScrollUpButton", {}, -1)),
      downButton(makeArrowButton("ScrollDownButton", {0, 0, 1, -WIDTH}, +1)),
      thumb(makeThumb()),
      track(clearFrame("ScrollTrack",
                       {prop::Position = {0, 0, 0, WIDTH + 1}, prop::Size = {0, WIDTH, 1, -2 * (WIDTH + 1)}, thumb})),
      frame(clearFrame("ControlFrame", {prop::Position = {1, -WIDTH - 2, 0, 0}, prop::Size = {0, WIDTH, 1, 0}, atBottom,
                                        atTop, upButton, downButton, track}))
{
}

void ControlStrip::setShown(bool isShown) const
{
    for (const auto& control : {thumb, upButton, downButton})
        control->Visible = isShown;
}

void ControlStrip::showView(double shownShare, double shareAbove) const
{
    setShown(shownShare < 1);
    // When everything fits, the thumb is hidden and keeps its last height.
    if (shownShare < 1)
        thumb->Size = {thumb->Size->X, {shownShare, 0}};
    // With a quarter of the content in view the travel is 0.75, so a share above of 0.9 is cut to
    // 0.75. The size must be set first, as `travel()` reads it.
    thumb->Position = {thumb->Position->X, {std::clamp(shareAbove, 0.0, travel()), 0}};
}

bool ControlStrip::putThumb(double pointerY, double grip) const
{
    const Rect room = track->bounds();
    // A track without height would mean a division by zero.
    if (room.size().Y <= 0)
        return false;
    // On a track from y = 100 to 300, a pointer at 180 with a grip of 10 gives 70 / 200 = 0.35.
    // With a thumb of height 0.25, a pointer at 290 gives 0.9, beyond the travel of 0.75, and
    // counts as past the bottom.
    const double wanted = (pointerY - grip - room.Min.Y) / room.size().Y;
    const bool isPastTop = pointerY < room.Min.Y;
    const bool isPastBottom = !isPastTop && (pointerY > room.Max.Y || wanted > travel());
    // Inside the track the grip can still make `wanted` negative near the top, hence the lower
    // limit.
    const double place = isPastBottom ? travel() : std::max(0.0, isPastTop ? 0 : wanted);

    // Has to be compared before the new position is written.
    const bool moves = place != thumb->Position->Y.Scale;
    thumb->Position = {thumb->Position->X, {place, 0}};
    // The two flags are never both true: a thumb pushed past the bottom is not at the top, even if
    // it has no travel.
    atTop->Value = !isPastBottom && place == 0;
    atBottom->Value = isPastBottom;
    return moves;
}

double ControlStrip::progress() const
{
    // A thumb that fills the track has no travel to divide by.
    if (!thumb->Visible || travel() == 0)
        return 0;
    const double share = thumb->Position->Y.Scale / travel();
    // Snaps to the end, so that rounding does not keep the last bit of content out of reach: 0.745
    // of a travel of 0.75 is 0.993 and gives 1.
    return share > NEARLY_THE_END ? 1 : share;
}

} // namespace quelmar::widgets
