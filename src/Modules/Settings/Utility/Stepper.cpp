#include "Modules/Settings/Utility/Stepper.h"

#include "Modules/Settings/Utility/Utility.h"

namespace quelmar {
namespace {

constexpr double ARROW_BUTTON_SIZE = 50;

// `side` is "Left" or "Right".
Ref<ImageButton> makeArrowButton(const std::string& side, Dim buttonX, Dim arrowX)
{
    return Create<ImageButton>({
        prop::Name = side + "Button",
        prop::Position = {buttonX, {0.5, -ARROW_BUTTON_SIZE / 2}},
        prop::Size = {0, ARROW_BUTTON_SIZE, 0, ARROW_BUTTON_SIZE},
        prop::BackgroundTransparency = 1,
        prop::ZIndex = 2,
        prop::Selectable = false,
        Create<ImageLabel>({
            prop::Name = side + "Button",
            prop::Position = {arrowX, {0.5, -15}},
            prop::Size = {0, 18, 0, 30},
            prop::BackgroundTransparency = 1,
            prop::ZIndex = 2,
            prop::Image = "qmrasset://textures/ui/Settings/Slider/" + side + ".png",
        }),
    });
}

} // namespace

int Stepper::stepOf(const Input& input)
{
    if (input.type != InputType::Keyboard && input.type != InputType::Gamepad1)
        return 0;
    if (input.key == Key::Left || input.key == Key::PadLeft || input.key == Key::A)
        return -1;
    return input.key == Key::Right || input.key == Key::PadRight || input.key == Key::D ? 1 : 0;
}

Stepper::Stepper(Utility& kit, const std::string& frameName)
    : kit(kit),
      frame(Create<ImageButton>({
          prop::Name = frameName,
          prop::BackgroundTransparency = 1,
          prop::AutoColor = false,
          prop::ZIndex = 2,
          prop::SelectionImage = kit.noSelectionImage,
      })),
      leftButton(makeArrowButton("Left", {0, 0}, {1, -24})),
      rightButton(makeArrowButton("Right", {1, -ARROW_BUTTON_SIZE}, {0, 6}))
{
    Selection = Set(frame, {leftButton, rightButton});

    // Sideways the d-pad changes the value and never moves the selection.
    frame->NeighborLeft = frame;
    frame->NeighborRight = frame;

    frame->AncestryChanged.connect([this](const Ref<Object>&, const Ref<Object>& parent) { attached = !!parent; });
    kit.client.input.Began.connect(this, &Stepper::onInputBegan);
    kit.client.input.Changed.connect(this, &Stepper::onInputChanged);
    kit.client.selection.Changed.connect(this, &Stepper::onSelectionChanged);
}

void Stepper::SetInteractable(bool value)
{
    interactable = value;
    frame->Selectable = value;
}

void Stepper::SetZIndex(int zIndex)
{
    for (const auto& button : {leftButton, rightButton}) {
        button->ZIndex = zIndex;
        button->findChildOfClass<ImageLabel>()->ZIndex = zIndex;
    }
}

bool Stepper::isSelected() const
{
    return kit.client.selection.is(frame);
}

void Stepper::takeSelection()
{
    if (kit.UsesSelectedObject())
        kit.client.selection.select(frame);
}

void Stepper::onInputBegan(const Input& input, bool)
{
    if (const int step = stepOf(input); step != 0 && interactable && attached && isSelected())
        stepBy(step);
}

// One push past the dead zone is one step; the stick must come back before the same direction steps again.
void Stepper::onInputChanged(const Input& input, bool)
{
    if (!interactable)
        return;
    if (!attached) {
        heldDirection = 0;
        return;
    }
    if (!isLeftStick(input) || !isSelected())
        return;

    const double reach = std::abs(input.position.X);
    const int direction = input.position.X > 0 ? 1 : -1;
    if (reach < CONTROLLER_THUMBSTICK_DEADZONE) {
        heldDirection = 0;
    } else if (reach > CONTROLLER_THUMBSTICK_DEADZONE && input.delta.X * direction > 0 && heldDirection != direction) {
        heldDirection = direction;
        stepBy(direction);
    }
}

} // namespace quelmar
