// The search box in the inventory's header.
#pragma once

#include "Modules/BackpackScript/Slots.h"

namespace quelmar::backpack {

class Search {
public:
    Search(InputService& input, const Frames& frames, Slots& slots);

    // Back to the placeholder and the whole inventory.
    void reset();

    void inventoryToggled(bool open);

private:
    void textChanged();
    void focusLost(bool byEnter);
    void run();
    void clearResults();

    Slots& slots;
    const Ref<TextBox> box;
    const Ref<TextButton> clearButton;
    const Ref<Frame> frame;
};

} // namespace quelmar::backpack
