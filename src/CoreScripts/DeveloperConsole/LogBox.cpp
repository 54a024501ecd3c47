/*
 * Shows content of any height through a clipped box, with a scroll bar that appears when the
 * content does not fit. Arrows, handle and outside callers change one offset, and repositionList
 * then clamps it and derives the positions of content and handle from it. A resized body, new
 * content or a change of the room below runs the same step.
 */
#include "CoreScripts/DeveloperConsole/LogBox.h"

#include "CoreScripts/DeveloperConsole/OlderLook.h"

namespace quelmar::console::older {
namespace {

// The box starts 2 pixels from the left, so -4 leaves 2 on the right, and -25 ends it 3 pixels
// before the bar.
constexpr Dim FULL_WIDTH{1, -4};
constexpr Dim WIDTH_BESIDE_BAR{1, -25};
constexpr Dim FULL_HEIGHT{1, -28};
constexpr double SMALLEST_HANDLE = 21;

constexpr double ARROW_STEP = 10;
constexpr double REPEAT_STEP = 12; // each frame
constexpr Seconds REPEAT_DELAY = 0.6;

} // namespace

// Children are built before the panels that take them in, which relies on the order of the members
// in the header.
LogBox::LogBox(Client& client, Dragging& dragging, const Ref<Frame>& body)
    : holder(panel<Frame>({prop::Name = "TextHolder", prop::Size = FULL_SIZE})),
      client(client),
      body(body),
      box(panel<Frame>({
          prop::Name = "LogBox",
          prop::Position = {0, 2, 0, 26},
          prop::BackgroundTransparency = 0.6,
          prop::Clips = true,
          holder,
      })),
      handle(panel<ImageButton>({
          prop::Name = "Handle",
          prop::BackgroundTransparency = 0.5,
          picture(client, Icon::Grip, {0, 0, 0.5, -8}, {1, 0, 0, 16}, 180),
      })),
      track(panel<Frame>({
          prop::Name = "ScrollArea",
          prop::Position = {0, 0, 0, 23},
          prop::Size = {1, 0, 1, -46},
          prop::BackgroundTransparency = 1,
          handle,
      })),
      scrollBar(panel<Frame>({
          prop::Name = "ScrollBar",
          prop::Position = {1, -20, 0, 26},
          prop::Size = {0, 20, 1, -50},
          prop::BackgroundTransparency = 0.9,
          track,
      }))
{
    Set(body, {box, scrollBar});
    addArrows();
    dragging.ConnectButtonDragging(*handle, [this] { return dragHandle(); });
    body->AbsoluteSize.onChange(this, &LogBox::repositionList);
    repositionList();
}

void LogBox::setOffset(double pixels)
{
    scrolled = pixels;
    repositionList();
}

void LogBox::setContent(double height, double offset)
{
    contentHeight = height;
    setOffset(offset);
}

void LogBox::setRoomBelow(double pixels)
{
    roomBelow = pixels;
    repositionList();
}

void LogBox::addArrows()
{
    const auto up = iconButton(client, "Up", {}, Icon::Arrow);
    const auto down = iconButton(client, "Down", {0, 0, 1, -BUTTON_SIZE.Y}, Icon::Arrow, 180);
    Set(scrollBar, {up, down});
    up->Clicked.connect([this] { changeOffset(ARROW_STEP); });
    up->Pressed.connect([this] {
        changeOffset(ARROW_STEP);
        repeatWhileHeld(REPEAT_STEP);
    });
    down->Pressed.connect([this] {
        changeOffset(-ARROW_STEP);
        repeatWhileHeld(-REPEAT_STEP);
    });
}

void LogBox::repeatWhileHeld(double pixels)
{
    // An earlier hold is dropped first, or two of them would scroll at once.
    whileHeld.clear();
    whileHeld += client.RenderStepped.connect([this, pixels, start = client.tasks.now() + REPEAT_DELAY] {
        if (client.tasks.now() >= start)
            changeOffset(pixels);
    });
    // The release is taken from the client's input, not from the arrow, so it also counts when the
    // pointer has left the arrow.
    whileHeld += client.input.Ended.connect([this](const Input& input, bool) {
        if (input.isPrimaryPress())
            whileHeld.clear();
    });
}

Dragging::Move LogBox::dragHandle()
{
    // Each move is reckoned from the offset at the start of the drag. With 300 pixels of overflow
    // and 100 of handle travel, dragging down by 10 lowers the offset by 30.
    return [this, start = scrolled](Vec2 travel) {
        if (handleTravel() > 0)
            setOffset(start - overflow() * travel.Y / handleTravel());
    };
}

void LogBox::repositionList()
{
    const Dim height = FULL_HEIGHT + Dim{0, -roomBelow};
    const bool scrolls = contentHeight > std::max(height.resolve(body->AbsoluteSize->Y), 0.0);
    // The box gets its size before the clamp below, because overflow() reads the box's height.
    box->Size = {scrolls ? WIDTH_BESIDE_BAR : FULL_WIDTH, height};
    scrollBar->Visible = scrolls;

    scrolled = std::clamp(scrolled, 0.0, overflow());
    holder->Size = {1, 0, 0, contentHeight};
    // With 500 pixels of content in a box of 200, offset 0 puts the content's end on the bottom
    // edge, and the largest offset, 300, puts its start at the top.
    holder->Position = {0, 0, 1, scrolled - contentHeight};
    if (!scrolls)
        return;
    const double shownShare = box->AbsoluteSize->Y / contentHeight;
    handle->Size = {1, 0, 0, std::max(track->AbsoluteSize->Y * shownShare, SMALLEST_HANDLE)};
    // The handle's size must be set first, as handleTravel() depends on it. The division is
    // reached when the content exceeds the box, so overflow() is not zero.
    handle->Position = {0, 0, 0, handleTravel() * (1 - scrolled / overflow())};
}

} // namespace quelmar::console::older
