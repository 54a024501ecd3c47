// The tool window of editor plug-ins. Its title bar is the root, and everything else hangs from it.
#include "Libraries/QmrGui/Catchers.h"
#include "Libraries/QmrGui/Looks.h"
#include "Libraries/QmrGui/QmrGui.h"
#include "Libraries/QmrGui/Widget.h"

namespace quelmar {
namespace widgets {
namespace {

// Builds a title bar with the content below it, and wires the bar's buttons to the panels and
// parts they show or hide. `CreatePluginFrame` makes the bar first, since the other parts are
// parented to it or measured from it, and hands `TitleBar` the list of parts to hide once they
// exist. A scrollable window also gets a scrolling frame, a strip for its controls and a dragger;
// `HeightDrag` then resizes the container and the strip together, as they hang from different
// parents.
constexpr Dim2 DEFAULT_SIZE{0, 163, 0, 400};
constexpr double BAR_HEIGHT = 20;
constexpr double BAR_OVERHANG = 20; // beyond the content, over the scroll bar
constexpr double STRIP_WIDTH = 21;
constexpr double LOWEST_CONTENT = 150;
constexpr double HELP_GAP = 5;
constexpr Color CONTENT_GREY = grey255(72);
constexpr Dim2 BELOW{0, 0, 1, 0};

// The callback holds a plain reference, so it must not run after the object is gone.
void shadeOnHover(GuiObject& object, Color atRest, Color hovered)
{
    object.BackgroundColor = atRest;
    followHover(object,
                [&object, atRest, hovered](bool isOver) { object.BackgroundColor = isOver ? hovered : atRest; });
}

// `left` counts from the bar's right edge and is therefore negative. The background is already
// dark but fully transparent, so `light` needs to change only the transparency.
Ref<TextButton> menuButton(const char* name, const char* text, double left, double width)
{
    return button(name, Font::ArialBold, 14,
                  {
                      prop::Text = text,
                      prop::AutoColor = false,
                      prop::BackgroundColor = grey255(20),
                      prop::BackgroundTransparency = 1,
                      prop::BorderWidth = 0,
                      prop::Position = {1, left, 0.5, -8},
                      prop::Size = {0, width, 0, 17},
                  });
}

Ref<Frame> plainFrame(const char* name, Color color, const Dim2& position, const Dim2& size)
{
    return Create<Frame>({prop::Name = name, prop::BackgroundColor = color, prop::BorderWidth = 0,
                          prop::Position = position, prop::Size = size});
}

// Hangs below the container and is wider by the overhang, which makes it as wide as the bar: for a
// content width of 163, both are 183.
Ref<TextButton> makeDragger()
{
    auto dragger = blankButton("VerticalDragger", {
                                                      prop::AutoColor = false,
                                                      prop::BorderColor = BLACK,
                                                      prop::Position = BELOW,
                                                      prop::Size = {1, BAR_OVERHANG, 0, 20},
                                                      prop::ZIndex = 2,
                                                  });
    // Three lines, each 1 high and 10 wide, form the grip in the middle. Their ZIndex lies above
    // the dragger's own 2.
    for (const int offset : {-2, 0, 2})
        Set(plainFrame("ScrubFrame", WHITE, {0.5, -5, 0.5, offset}, {0, 10, 0, 1}),
            {prop::ZIndex = 5, prop::Parent = dragger});
    shadeOnHover(*dragger, grey255(50), grey255(60));
    return dragger;
}

// The buttons on the bar, and the panels that they show.
class TitleBar : public Widget {
public:
    TitleBar(Frame& bar, const std::string& name);

    const Ref<BindableEvent> closeEvent = Create<BindableEvent>({prop::Name = "CloseEvent"});
    const Ref<Frame> helpFrame = Set(plainFrame("HelpFrame", BLACK, {1, HELP_GAP, 0, 0}, {0, 300, 0, 552}),
                                     {prop::Active = true, prop::Visible = false});
    std::vector<Ref<GuiObject>> body; // what minimising hides

private:
    void light(TextButton& control, bool isOver) const;
    void close();
    void toggleHelp();
    void toggleMinimized();

    Frame& bar;
    // The offsets leave room for the two separating lines: "?" spans -51 to -36, a line stands at
    // -35, "-" spans -34 to -18, a line stands at -18, and "X" spans -16 to -1.
    const Ref<TextButton> closeButton = menuButton("CloseButton", "X", -16, 15);
    const Ref<TextButton> helpButton = menuButton("HelpButton", "?", -51, 15);
    const Ref<TextButton> minimizeButton = menuButton("MinimizeButton", "-", -34, 16);
    Ref<Frame> minimizeFrame;
};

TitleBar::TitleBar(Frame& bar, const std::string& name) : Widget(bar), bar(bar)
{
    const auto showButton = button("MinimizeButton", Font::ArialBold, 18,
                                   {
                                       prop::Text = "Show",
                                       prop::Skin = Skin::StandardButton,
                                       prop::Position = centered({100, 40}),
                                       prop::Size = {0, 100, 0, 40},
                                   });
    // Takes the place of the content directly below the bar while the window is minimised, and so
    // starts hidden.
    minimizeFrame = Create<Frame>({
        prop::Name = "MinimizeFrame",
        prop::BackgroundColor = grey255(73),
        prop::BorderColor = BLACK,
        prop::Position = BELOW,
        prop::Size = {1, 0, 0, 50},
        prop::Visible = false,
        showButton,
    });
    Set(refOf(bar), {
                        label("BarNameLabel", Font::ArialBold, 18,
                              {prop::Text = " " + name, prop::OutlineTransparency = 0, prop::TextAlignX = AlignX::Left,
                               prop::Size = FULL_SIZE}),
                        Set(closeButton, {closeEvent}),
                        helpButton,
                        helpFrame,
                        Set(minimizeButton, {prop::TextAlignY = AlignY::Top}),
                        minimizeFrame,
                        plainFrame("SeparatingLine", grey255(115), {1, -18, 0.5, -7}, {0, 1, 0, 14}),
                        plainFrame("SeparatingLine", grey255(115), {1, -35, 0.5, -7}, {0, 1, 0, 14}),
                    });

    shadeOnHover(bar, grey255(39), grey255(49));
    // The capture refers to the button itself, not to the loop variable, which is gone by the time
    // the pointer moves.
    for (const auto& control : {closeButton, helpButton, minimizeButton})
        followHover(*control, guarded([this, &control = *control](bool isOver) { light(control, isOver); }));
    closeButton->Clicked.connect(guarded(&TitleBar::close));
    helpButton->Clicked.connect(guarded(&TitleBar::toggleHelp));
    minimizeButton->Clicked.connect(guarded(&TitleBar::toggleMinimized));
    showButton->Clicked.connect(guarded(&TitleBar::toggleMinimized));
}

// The help button stays lit as long as its panel is open, wherever the pointer is. Calling this
// with false thus gives a button the look it has at rest.
void TitleBar::light(TextButton& control, bool isOver) const
{
    const bool isSelected = &control == helpButton.get() && helpFrame->Visible;
    control.BackgroundTransparency = isOver || isSelected ? 0 : 1;
}

// Only announces the wish to close. Nothing here hides or destroys the window; that is left to
// whoever listens to the event.
void TitleBar::close()
{
    closeEvent->fire();
    light(*closeButton, false);
}

void TitleBar::toggleHelp()
{
    helpFrame->Visible = !helpFrame->Visible;
    light(*helpButton, false);
    if (!helpFrame->Visible)
        return;
    // An earlier opening may have left the panel on the left, so it goes back to the right before
    // its bounds are compared with the screen.
    helpFrame->Position = {1, HELP_GAP, 0, 0};
    const auto screen = getScreenRootAncestor(helpFrame);
    // With the bar's right edge at 600 on a screen 800 wide, the panel would span 605 to 905, so
    // it moves to 305 left of the bar's left edge. Outside a screen root it stays on the right.
    if (screen && helpFrame->bounds().Max.X > screen->AbsoluteSize->X)
        helpFrame->Position = {0, -HELP_GAP - helpFrame->AbsoluteSize->X, 0, 0};
}

// Flips each part instead of setting it, so the parts in `body` must be visible whenever
// `minimizeFrame` is hidden. The "-" button and the "Show" button both come here.
void TitleBar::toggleMinimized()
{
    minimizeFrame->Visible = !minimizeFrame->Visible;
    for (const auto& part : body)
        part->Visible = !part->Visible;
    minimizeButton->Text = minimizeFrame->Visible ? "+" : "-";
}

// Lets the user drag the lower edge of a scrollable window.
class HeightDrag : public Widget {
public:
    // `downButton` is looked up through the member, because the parameter of the same name has
    // already been moved from. The controls must have a child called "ScrollDownButton", and the
    // bar should already be in its screen root, which becomes the parent of `areaSoak`.
    HeightDrag(Frame& bar, TextButton& dragger, Ref<Frame> container, Ref<Frame> controls)
        : Widget(bar),
          container(std::move(container)),
          controls(std::move(controls)),
          downButton(this->controls->findChild<GuiObject>("ScrollDownButton")),
          areaSoak(bar, {prop::BorderWidth = 0, prop::ZIndex = 10, prop::Parent = getScreenRootAncestor(refOf(bar))})
    {
        // Tied to the lower end of the strip, so the button follows when the strip changes its
        // height.
        downButton->Position = {0, 0, 1, -20};
        dragger.Pressed.connect(guarded([this](Vec2 pointer) {
            // From the press until the release, `areaSoak` is shown and supplies the pointer
            // moves, so the drag goes on when the pointer leaves the dragger.
            areaSoak->Visible = true;
            startY = pointer.Y;
        }));
        areaSoak->Released.connect(guarded([this] { areaSoak->Visible = false; }));
        areaSoak->PointerMoved.connect(guarded(&HeightDrag::follow));
    }

private:
    void follow(Vec2 pointer)
    {
        const double change = pointer.Y - startY;
        if (change > 0 && !downButton->Visible) // all of the content shows already
            return;
        const Dim2 size = container->Size;
        // An offset of 200 with a change of -60 would give 140, so both the container and the
        // strip are set to 150 instead.
        if (size.Y.Offset + change < LOWEST_CONTENT) {
            container->Size = {size.X, {size.Y.Scale, LOWEST_CONTENT}};
            controls->Size = {0, STRIP_WIDTH, 0, LOWEST_CONTENT};
            return;
        }
        // Each change is measured from the last accepted position. Moving from 500 to 510 and then
        // to 515 adds 10 and then 5; without this line the second move would add 15.
        startY = pointer.Y;
        container->Size = size + Dim2{0, 0, 0, change};
        controls->Size = {0, STRIP_WIDTH, 0, controls->Size->Y.Offset + change};
    }

    const Ref<Frame> container;
    const Ref<Frame> controls;
    const Ref<GuiObject> downButton;
    AreaSoak areaSoak;
    double startY = 0;
};

} // namespace
} // namespace widgets

using namespace widgets;

PluginFrame QmrGui::CreatePluginFrame(const std::string& name, std::optional<Dim2> size, std::optional<Dim2> position,
                                      bool scrollable, const Ref<Object>& parent) const
{
    const Dim2 contentSize = size.value_or(DEFAULT_SIZE);
    const auto bar = Create<Frame>({
        prop::Name = name + "DragBar",
        prop::BorderColor = BLACK,
        prop::Active = true,
        prop::Draggable = true,
        prop::Position = position.value_or(Dim2()),
        prop::Size = {contentSize.X.Scale, contentSize.X.Offset + BAR_OVERHANG, 0, BAR_HEIGHT},
        prop::Parent = parent,
    });
    auto& titleBar = Widget::attach<TitleBar>(bar, name);
    const auto container = Create<Frame>(
        {prop::Name = "WidgetContainer", prop::BorderColor = BLACK, prop::Position = BELOW, prop::Parent = bar});
    if (!scrollable) {
        // Without a strip beside it, the content takes the bar's full width, overhang included:
        // 183 for the default 163. The width is measured once, in pixels, and does not follow
        // later changes of the bar.
        Set(container,
            {prop::BackgroundColor = CONTENT_GREY, prop::Size = Dim2({0, bar->AbsoluteSize->X}, contentSize.Y)});
        titleBar.body = {container};
        return {bar, container, titleBar.helpFrame, titleBar.closeEvent};
    }

    const auto [content, controls] = CreateTrueScrollingFrame();
    const auto dragger = makeDragger();
    Set(content, {prop::BackgroundColor = CONTENT_GREY, prop::BorderColor = BLACK});
    Set(container, {prop::BackgroundTransparency = 1, prop::Size = contentSize, content, dragger});
    // The strip is a child of the bar, not of the container, so neither resizing nor hiding the
    // container affects it. That is why `HeightDrag` and `body` are both given it separately.
    Set(controls, {
                      prop::BackgroundColor = CONTENT_GREY,
                      prop::BackgroundTransparency = 0,
                      prop::BorderWidth = 0,
                      prop::Position = {1, -STRIP_WIDTH, 1, 1},
                      prop::Size = Dim2({0, STRIP_WIDTH}, contentSize.Y),
                      prop::Parent = bar,
                      plainFrame("FakeLine", BLACK, {1, 0, 0, 0}, {0, 1, 1, 1}),
                  });
    // Comes after the strip is filled and parented, as the constructor searches it for the down
    // button.
    Widget::attach<HeightDrag>(bar, *dragger, container, controls);
    // The container itself is transparent and stays visible; its two children are hidden instead.
    titleBar.body = {content, dragger, controls};
    return {bar, content, titleBar.helpFrame, titleBar.closeEvent};
}

} // namespace quelmar
