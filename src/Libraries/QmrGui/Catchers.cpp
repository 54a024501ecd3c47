/*
 * Lays invisible buttons over the screen so that a widget hears of clicks, moves and releases
 * outside its own objects. `AreaSoak` is one such button that its widget shows and hides.
 * `ScrollHand` puts its catcher into the screen root at a press and takes it out at the release;
 * `scrollStamp` tells a waiting `hold` that its press is over.
 */
#include "Libraries/QmrGui/Catchers.h"

#include "Libraries/QmrGui/Looks.h"
#include "Libraries/QmrGui/Widget.h"

namespace quelmar::widgets {
namespace {

constexpr Seconds FIRST_PAUSE = 0.2;

Seconds repeatPause(Seconds repeatedFor)
{
    // Up to and including 2 seconds the pause is 0.1, then 0.06, and beyond 5 seconds the wait is
    // given as 0.
    if (repeatedFor > 5)
        return 0;
    return repeatedFor > 2 ? 0.06 : 0.1;
}

Ref<ImageButton> makeDragCatcher()
{
    // Starts a quarter of the parent's size outside and spans one and a half, so it overlaps every
    // edge by a quarter.
    return pictureButton("mouseDrag", "",
                         {
                             prop::Active = false,
                             prop::Selectable = false,
                             prop::AutoColor = false,
                             prop::Position = {-0.25, 0, -0.25, 0},
                             prop::Size = {1.5, 0, 1.5, 0},
                             prop::ZIndex = 10,
                         });
}

} // namespace

AreaSoak::AreaSoak(Object& widgetRoot, Body<TextButton> look)
    : button(blankButton("AreaSoak", {prop::BackgroundTransparency = 1, prop::Size = FULL_SIZE, prop::Visible = false,
                                      prop::Selectable = false}))
{
    Set(button, look);
    // The handler holds the button itself and not `this`, so it does not depend on the soak still
    // existing.
    widgetRoot.Destroying.connect([button = button] { button->destroy(); });
}

AreaSoak::~AreaSoak()
{
    button->destroy();
}

void AreaSoak::follow(Object& widgetRoot)
{
    widgetRoot.AncestryChanged.connect([&widgetRoot, button = button](const Ref<Object>&, const Ref<Object>& parent) {
        // A widget taken out of the tree takes its soak along; put elsewhere, it finds the new
        // screen root.
        button->Parent = parent ? getScreenRootAncestor(refOf(widgetRoot)) : nullptr;
    });
}

ScrollHand::ScrollHand(Tasks& tasks, Object& widgetRoot, Ref<GuiObject> bar)
    : tasks(tasks), bar(std::move(bar)), catcher(makeDragCatcher())
{
    releases += widgetRoot.Destroying.connect(this, &ScrollHand::release);
    stopOnRelease(*catcher);
}

ScrollHand::~ScrollHand()
{
    catcher->destroy();
}

void ScrollHand::hold(const Job& step, const std::function<bool()>& mayRepeat)
{
    grab();
    // Read after `grab`, which has just raised it. If the press makes it 1, the release during a
    // wait makes it 2 and the loop ends. The first step is made without asking `mayRepeat`.
    const int stamp = scrollStamp;
    step();
    tasks.wait(FIRST_PAUSE);
    const Seconds began = tasks.now();
    while (stamp == scrollStamp && (!mayRepeat || mayRepeat())) {
        step();
        tasks.wait(repeatPause(tasks.now() - began));
    }
}

void ScrollHand::drag(std::function<void(double y)> onMove)
{
    grab();
    // `grab` has cleared `moves`, so one drag at a time receives the pointer.
    moves += catcher->PointerMoved.connect([onMove = std::move(onMove)](Vec2 pointer) { onMove(pointer.Y); });
}

void ScrollHand::stopOnRelease(GuiButton& button)
{
    releases += button.Released.connect(this, &ScrollHand::release);
}

void ScrollHand::release()
{
    ++scrollStamp;
    moves.clear();
    catcher->Parent = nullptr;
}

void ScrollHand::grab()
{
    // A new press also ends a hold that is still waiting, even if its release was never seen.
    ++scrollStamp;
    moves.clear();
    catcher->Parent = getScreenRootAncestor(bar);
}

} // namespace quelmar::widgets
