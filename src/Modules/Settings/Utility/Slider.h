// A whole number, shown as a row of lit steps between two arrows.
#pragma once

#include "Modules/Settings/Utility/Stepper.h"

namespace quelmar {

inline constexpr Seconds CONTROLLER_SCROLL_DELTA = 0.2; // between the steps of a held direction

class Slider : public Stepper {
public:
    struct Options {
        int numOfSteps = 0; // at least 1
        int startStep = 0;
        int minStep = 0; // ignored unless it is from 0 to the number of steps
    };

    Slider(Utility& kit, const Options& options);

    // Clamps the value to the minimum and the number of steps.
    void SetValue(int newValue);
    int GetValue() const { return value; }

    // Raises the value to the minimum without an event.
    void SetMinStep(int minStep);
    void SetInteractable(bool isInteractable) override;
    void SetZIndex(int zIndex) override;

    const Ref<ImageButton> SliderFrame = frame;
    Event<int> ValueChanged; // never for an unchanged value

private:
    void addStep(int number, double width);
    void onPress(GuiObject& object, Job action);
    void beginDrag(int startValue);
    void dragTo(double x);
    void stepBy(int step) override;
    void repeat();
    void onSelectionChanged() override;
    void showArrows();
    void light(int litSteps);

    const int stepCount;
    const std::string renderStepName;
    std::vector<Ref<ImageButton>> Steps;
    int value = 0;
    int minimum = 0;
    bool dragging = false;
    std::optional<Seconds> lastChange;
};

} // namespace quelmar
