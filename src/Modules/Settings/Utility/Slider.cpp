/*
 * Shows a whole number as a row of lit steps between two arrows. Presses on arrows, steps and the
 * frame, drags and the repeat of a held direction go through SetValue, which clamps, repaints and
 * fires when the value really changes. While the slider is selected, a function bound to the
 * render steps repeats the held direction; deselecting unbinds it. At least one step is required,
 * because the painting uses the first and the last step as end caps.
 */
#include "Modules/Settings/Utility/Slider.h"

#include "Modules/Settings/Utility/Utility.h"

namespace quelmar {
namespace {

constexpr ByScreen<double> STEP_WIDTH{.normal = 35, .smallTouch = 25};
constexpr ByScreen<double> HEIGHT{.normal = 50, .smallTouch = 30};
constexpr double STEP_HEIGHT = 24;
constexpr double STEP_GAP = 4;
constexpr double SIDE_ROOM = 58; // an arrow and the space beside it

constexpr Color LIT_COLOR = Color::rgb(0, 162, 255);
constexpr Color UNLIT_COLOR = Color::rgb(78, 84, 96);
constexpr double RESTING_TRANSPARENCY = 0.36;

std::string endCapImage(bool isLeft, bool isLit)
{
    return std::string("qmrasset://textures/ui/Settings/Slider/") + (isLit ? "SelectedBar" : "Bar") +
           (isLeft ? "Left.png" : "Right.png");
}

} // namespace

Slider::Slider(Utility& kit, const Options& options)
    : Stepper(kit, "Slider"), stepCount(options.numOfSteps), renderStepName(kit.client.newGuid())
{
    const double stepWidth = kit.choose(STEP_WIDTH);
    // The last step has no gap after it, hence the subtraction: 10 steps of 35 give 116 + 390 - 4
    // = 502.
    frame->Size = {0, 2 * SIDE_ROOM + stepCount * (stepWidth + STEP_GAP) - STEP_GAP, 0, kit.choose(HEIGHT)};
    for (int number = 1; number <= stepCount; ++number)
        addStep(number, stepWidth);

    onPress(*leftButton, [this] { stepBy(-1); });
    onPress(*rightButton, [this] { stepBy(1); });
    onPress(*frame, [this] { beginDrag(value); });
    kit.client.input.Changed.connect([this](const Input& input, bool) {
        if (dragging && interactable && attached && input.isPointing())
            dragTo(input.position.X);
    });
    // A press ends the held direction wherever it is released, so that one let go beside an arrow cannot repeat on.
    kit.client.input.Ended.connect([this](const Input& input, bool) {
        if (input.isPrimaryPress())
            dragging = false;
        if (input.isPrimaryPress() || stepOf(input) != 0 || isLeftStick(input))
            heldDirection = 0;
    });

    // The value is set directly and SetMinStep may raise it, so ValueChanged does not fire during
    // construction.
    value = std::clamp(options.startStep, 0, stepCount);
    light(value);
    SetMinStep(options.minStep);
    onSelectionChanged();
}

void Slider::SetValue(int newValue)
{
    // With a minimum of 2 and 10 steps, 0 becomes 2 and 12 becomes 10. A request that ends at the
    // old value neither fires nor restarts the repeat delay.
    const int before = std::exchange(value, std::clamp(newValue, minimum, stepCount));
    showArrows();
    if (value == before)
        return;
    light(value);
    lastChange = kit.client.tasks.now();
    ValueChanged.fire(value);
}

void Slider::SetMinStep(int minStep)
{
    // A minimum outside the range is ignored, which keeps the bounds of the clamp in SetValue in
    // order. A value below the new minimum is raised without an event.
    if (minStep >= 0 && minStep <= stepCount)
        minimum = minStep;
    if (value <= minimum) {
        value = minimum;
        light(value);
    }
    showArrows();
}

void Slider::SetInteractable(bool isInteractable)
{
    Stepper::SetInteractable(isInteractable);
    heldDirection = 0;
    // A switched-off slider shows no lit steps, but its value is kept and appears again when it is
    // switched on.
    light(isInteractable ? value : 0);
}

void Slider::SetZIndex(int zIndex)
{
    Stepper::SetZIndex(zIndex);
    for (const auto& step : Steps)
        step->ZIndex = zIndex;
}

void Slider::addStep(int number, double width)
{
    const auto step = Create<ImageButton>({
        prop::Name = "Step" + std::to_string(number),
        prop::Position = {0, SIDE_ROOM + (width + STEP_GAP) * (number - 1), 0.5, -STEP_HEIGHT / 2},
        prop::Size = {0, width, 0, STEP_HEIGHT},
        prop::BorderWidth = 0,
        prop::ZIndex = 2,
        prop::AutoColor = false,
        prop::Selectable = false,
        prop::Parent = frame,
    });
    // The two end steps are drawn by their images, so their background must not show.
    if (number == 1 || number == stepCount)
        Set(step, {prop::BackgroundTransparency = 1, prop::SliceCenter = {{3, 3}, {32, 21}}});
    onPress(*step, [this, number] { beginDrag(number); });
    Steps.push_back(step);
}

void Slider::onPress(GuiObject& object, Job action)
{
    // Whether the slider is interactable is tested at the press, so handlers connected once stay
    // right when that changes.
    object.InputBegan.connect([this, action = std::move(action)](const Input& input) {
        if (!interactable || !input.isPrimaryPress())
            return;
        takeSelection();
        action();
    });
}

void Slider::beginDrag(int startValue)
{
    // A drag replaces a direction that is still held; otherwise repeat would go on moving the
    // value under the pointer.
    heldDirection = 0;
    dragging = true;
    SetValue(startValue);
}

// In a gap between two steps nothing changes.
void Slider::dragTo(double x)
{
    // Counts the steps whose left edge has been passed. With steps at 58 to 93 and 97 to 132, x =
    // 100 gives 2, while x = 95 gives 1 but lies beyond that step, so the value stays. Left of the
    // first step the count is 0, which SetValue raises to the minimum.
    const auto reached = std::ranges::count_if(Steps, [x](const auto& step) { return x >= step->bounds().Min.X; });
    if (reached == 0 || reached == stepCount || x <= Steps[static_cast<std::size_t>(reached - 1)]->bounds().Max.X)
        SetValue(static_cast<int>(reached));
}

void Slider::stepBy(int step)
{
    heldDirection = step;
    SetValue(value + step);
}

void Slider::repeat()
{
    // Runs once a frame while the slider is selected. SetValue renews the time of the last change,
    // which spaces the repeated steps out. With no direction held, the value is set to itself and
    // nothing happens.
    if (lastChange && kit.client.tasks.now() - *lastChange >= CONTROLLER_SCROLL_DELTA)
        SetValue(value + heldDirection);
}

void Slider::onSelectionChanged()
{
    for (const auto& step : Steps) {
        // End caps show an image and the steps between them a background colour, so a different
        // transparency has to change.
        const bool isEndCap = step == Steps.front() || step == Steps.back();
        (isEndCap ? step->ImageTransparency : step->BackgroundTransparency) = isSelected() ? 0 : RESTING_TRANSPARENCY;
    }
    if (isSelected()) {
        kit.client.renderSteps.bind(renderStepName, RenderSteps::INPUT_PRIORITY + 1, [this] { repeat(); });
    } else {
        kit.client.renderSteps.unbind(renderStepName);
        heldDirection = 0;
    }
}

void Slider::showArrows()
{
    // An arrow disappears at its limit, where a further step would be clamped away.
    leftButton->Visible = value > minimum;
    rightButton->Visible = value < stepCount;
}

void Slider::light(int litSteps)
{
    int number = 0;
    for (const auto& step : Steps)
        step->BackgroundColor = ++number <= litSteps ? LIT_COLOR : UNLIT_COLOR;
    // The right cap is lit when the slider is full and the left one as soon as a single step is
    // lit.
    Steps.back()->Image = endCapImage(false, litSteps == stepCount);
    Steps.front()->Image = endCapImage(true, litSteps > 0);
}

} // namespace quelmar
