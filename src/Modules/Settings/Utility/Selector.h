// Shows one string of a short list between two arrows, and steps through the list with wrap-around.
#pragma once

#include "Modules/Settings/Utility/Stepper.h"

namespace quelmar {

// Indexes count from 1; 0 means that no string is current.
class Selector : public Stepper {
public:
    struct Options {
        std::vector<std::string> strings;
        int startPosition = 0;
    };

    Selector(Utility& kit, const Options& options);

    // Also works while the selector is not interactable. An index out of range is ignored.
    void SetSelectionIndex(int index);
    int GetSelectedIndex() const { return CurrentIndex; }
    void SetZIndex(int zIndex) override;

    const Ref<ImageButton> SelectorFrame = frame;
    Event<int> IndexChanged; // also when the current string is selected again

private:
    void addLabel(const std::string& text);
    void connectArrow(ImageButton& arrow, int step);
    void stepBy(int step) override;
    void onSelectionChanged() override;
    void select(int index, int direction);
    void jumpTo(int index);
    void slideTo(int index, int direction);
    void fade(const Ref<TextLabel>& label, double from, double to);

    int count() const { return static_cast<int>(Selections.size()); }
    const Ref<TextLabel>& label(int index) const { return Selections.at(static_cast<std::size_t>(index - 1)); }

    int CurrentIndex = 0;
    std::vector<Ref<TextLabel>> Selections;
};

} // namespace quelmar
