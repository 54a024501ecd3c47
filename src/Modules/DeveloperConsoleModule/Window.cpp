/*
 * Builds the window as nested frames and moves them in answer to the mouse. The interior holds the
 * tab strip, the container with the scrolled body, and a clipping frame for the options; the title
 * bar, corners, gear and scroll bar hang on the outer frame, so they stay put when the interior
 * slides. Dragging the title bar or the resize corner replaces the frame's relative place or size
 * by pixels, until showing the window restores the defaults. Closing is left to whoever listens to
 * ExitClicked.
 */
#include "Modules/DeveloperConsoleModule/Window.h"

namespace quelmar::console {
namespace {

constexpr Vec2 SMALLEST_SIZE{300, 200};

constexpr double HANDLE = Style::HandleHeight;
constexpr double BORDER = Style::BorderSize;
constexpr Dim2 CORNER_SIZE{0, HANDLE, 0, HANDLE};

// With the options closed.
constexpr Dim2 INTERIOR_POSITION{0, 0, 0, HANDLE};
// The width leaves 24 + 2 x 2 = 28 pixels at the right for the scroll bar's column and the
// borders.
constexpr Dim2 INTERIOR_SIZE{1, -HANDLE - 2 * BORDER, 1, -HANDLE - BORDER};
constexpr Dim2 STRIP_SIZE{1, -Style::GearSize - BORDER, 0, Style::TabHeight};
constexpr Dim2 CLIP_SIZE{1, 0, 0, 0};

// What opening them changes.
constexpr Dim2 OPTIONS_DROP{0, 0, 0, Style::OptionAreaHeight};
// Once the interior has dropped below the gear, the tab strip may use the gear's room too: its
// width goes from 26 pixels less than the interior's to 2 more.
constexpr Dim2 GEAR_ROOM{0, Style::GearSize + 2 * BORDER, 0, 0};
constexpr double GEAR_TURN = -90;
constexpr Motion SLIDE{Curve::Sine, Ease::Out, 0.5};

// Shares of the exit corner.
constexpr double CROSS_SIZE = 2.0 / 3;
constexpr double HOVERED_CROSS_SIZE = 3.0 / 4;

void center(GuiObject& object, double share)
{
    // The margins share what the size leaves: 2/3 gives 1/6 on each side, and 3/4 gives 1/8.
    object.Size = {share, 0, share, 0};
    object.Position = {(1 - share) / 2, 0, (1 - share) / 2, 0};
}

} // namespace

// Members are built in the order of their declaration, and several take earlier ones: `content`
// takes `body`, `container` takes `content`, and the scroll bar takes `dragging`, `content` and
// `body`. Reordering them in the class would hand over members that are not built yet.
Window::Window(const Primitives& make, const Ref<Object>& parent)
    : body(make.FolderFrame({prop::Name = "Body"})),
      content(make.Frame({prop::Name = "Window", prop::Size = FULL_SIZE, prop::Clips = true, body})),
      container(make.FolderFrame({
          prop::Name = "WindowContainer",
          prop::Position = {0, BORDER, 0, Style::TabHeight},
          prop::Size = {1, 0, 1, -Style::TabHeight},
          content,
      })),
      tabStrip(make.FolderFrame({prop::Name = "Tabs", prop::Size = STRIP_SIZE, prop::Clips = true})),
      options(make.FolderFrame({
          prop::Name = "OptionsFrame",
          prop::Position = OPTIONS_DROP,
          prop::Size = CLIP_SIZE + OPTIONS_DROP,
      })),
      Frame(make.Button({prop::Name = "DeveloperConsole", prop::Visible = false, prop::Parent = parent})),
      make(make),
      dragging(make.client),
      WindowScrollbar(make, dragging, content, body)
{
    ResetFrameDimensions();
    addTitleBar();
    addExitCorner();
    addResizeCorner();
    // While closed, this frame has no height, and the options lie a full option height below its
    // top, so clipping hides them.
    optionsClip = make.FolderFrame({
        prop::Name = "OptionsClippingFrame",
        prop::Size = CLIP_SIZE,
        prop::Clips = true,
        options,
    });
    interior = make.FolderFrame({
        prop::Name = "Interior",
        prop::Position = INTERIOR_POSITION,
        prop::Size = INTERIOR_SIZE,
        container,
        tabStrip,
        optionsClip,
        prop::Parent = Frame,
    });
    // The bar fills the right column between the exit corner and the resize corner, with a
    // border's gap at each end.
    WindowScrollbar.Frame->Position = {1, -HANDLE, 0, HANDLE + BORDER};
    WindowScrollbar.Frame->Size = {0, HANDLE, 1, -2 * (HANDLE + BORDER)};
    WindowScrollbar.Frame->Parent = Frame;
    addGear();
}

void Window::setVisible(bool visible)
{
    // A drag that went on would overwrite the restored place or size with its own start plus
    // travel.
    dragging.stop();
    Frame->Visible = visible;
    if (visible)
        ResetFrameDimensions();
}

void Window::addTitleBar()
{
    const auto handle = make.Button({
        prop::Name = "Handle",
        prop::Size = {1, -HANDLE - BORDER, 0, HANDLE},
        prop::Modal = true,
        make.InvisibleTextLabel({
            prop::Name = "Title",
            prop::Position = {0, 5, 0, 0},
            prop::Size = {1, -5, 1, 0},
            prop::Text = "QUELMAR Developer Console",
            prop::FontSize = 18,
        }),
        prop::Parent = Frame,
    });
    // The outer function notes where the frame stands and returns the one that moves it. Each move
    // is worked out from that start, so `travel` has to be the whole way since then and not the
    // last step.
    const auto move = [this] {
        return [this, start = Frame->AbsolutePosition.get()](Vec2 travel) { SetFramePosition(start + travel); };
    };
    dragging.ConnectButtonDragging(*handle, move, CreateButtonEffectFunction(make.client, handle));
}

void Window::addExitCorner()
{
    const auto cross = make.InvisibleImageLabel({
        prop::Name = "Image",
        prop::Image = addressOf(Icon::Close, make.client),
    });
    center(*cross, CROSS_SIZE);
    const auto corner = make.Button({
        prop::Name = "Exit",
        prop::Position = {1, -HANDLE, 0, 0},
        prop::Size = CORNER_SIZE,
        cross,
        prop::Parent = Frame,
    });
    addColorEffect(make.client, corner);
    ConnectButtonHover(make.client, *corner, [cross](bool clicking, bool hovering) {
        center(*cross, hovering && !clicking ? HOVERED_CROSS_SIZE : CROSS_SIZE);
    });
    corner->Clicked.connect([this] { ExitClicked.fire(); });
}

void Window::addResizeCorner()
{
    const auto corner = make.Button({
        prop::Name = "Resize",
        prop::Position = {1, -HANDLE, 1, -HANDLE},
        prop::Size = CORNER_SIZE,
        make.InvisibleImageLabel({prop::Name = "Image", prop::Image = addressOf(Icon::Resize, make.client)}),
        prop::Parent = Frame,
    });
    // This works like the title bar's drag but changes only the size, so the top left corner stays
    // where it is.
    const auto resize = [this] {
        return [this, start = Frame->AbsoluteSize.get()](Vec2 travel) { SetFrameSize(start + travel); };
    };
    dragging.ConnectButtonDragging(*corner, resize, CreateButtonEffectFunction(make.client, corner));
}

void Window::addGear()
{
    gear = make.InvisibleImageLabel({prop::Name = "Image", prop::Image = addressOf(Icon::Gear, make.client)});
    const auto button = make.InvisibleButton({
        prop::Name = "OptionsButton",
        prop::Position = {1, -HANDLE - BORDER - Style::GearSize, 0, HANDLE + BORDER},
        prop::Size = {0, Style::GearSize, 0, Style::GearSize},
        gear,
        prop::Parent = Frame,
    });
    button->Clicked.connect(this, &Window::toggleOptions);
}

// The interior moves down, and the options slide up into the band that it leaves.
void Window::toggleOptions()
{
    optionsAreOpen = !optionsAreOpen;
    const double openness = optionsAreOpen ? 1 : 0;
    // One set of sums serves both directions, since a drop of zero gives the closed layout. When
    // opening, the interior's top goes from 24 to 80 while the clipping frame grows to 56 and
    // moves up by as much, so it covers 24 to 80 of the window. The options move from 56 to 0
    // inside it. All these slides must share one motion, or the band and its content would drift
    // apart on the way.
    const Dim2 drop = OPTIONS_DROP * openness;
    interior->tweenSizeAndPosition(INTERIOR_SIZE - drop, INTERIOR_POSITION + drop, SLIDE);
    tabStrip->tweenSize(STRIP_SIZE + GEAR_ROOM * openness, SLIDE);
    optionsClip->tweenSizeAndPosition(CLIP_SIZE + drop, Dim2() - drop, SLIDE);
    options->tweenPosition(OPTIONS_DROP - drop, SLIDE);

    // Starting from the present angle keeps the gear from jumping when it is clicked in the middle
    // of a turn.
    const double from = gear->Rotation;
    RenderLerpAnimation(make.client, gearTurn, SLIDE.duration, [this, from, openness](double share) {
        gear->Rotation = std::lerp(from, GEAR_TURN * openness, share);
    });
}

void Window::ResetFrameDimensions()
{
    // The extra 20 pixels are halved in the position, which centres the window across but sets it
    // above the middle: in an area of 1000 x 800 it measures 520 x 420 and stands at (240, 90).
    Frame->Size = {0.5, 20, 0.5, 20};
    Frame->Position = {0.25, -10, 0.125, -10};
}

void Window::SetFrameSize(Vec2 size)
{
    // The limit acts on the size asked for and not on the travel, so a pointer that went past it
    // must come back as far before the window grows again.
    Frame->Size = Dim2::pixels(max(size, SMALLEST_SIZE));
}

// The title bar stays within reach.
void Window::SetFramePosition(Vec2 position)
{
    // Only the top edge is held: a Y of -30 becomes 0, while X is taken as it is.
    Frame->Position = Dim2::pixels({position.X, std::max(position.Y, 0.0)});
}

} // namespace quelmar::console
