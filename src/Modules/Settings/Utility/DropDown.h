// A button that shows one string of a list, and opens the whole list over the screen.
#pragma once

#include "Modules/Settings/Utility/StyledButton.h"
#include "Modules/Settings/Utility/ValueChanger.h"

namespace quelmar {

// Indexes count from 1.
class DropDown : public ValueChanger {
public:
    struct Options {
        std::vector<std::string> strings;
        std::optional<int> startPosition; // applied again whenever the list is replaced
    };

    DropDown(Utility& kit, const Options& options);

    // An index without an item changes nothing.
    void SetSelectionIndex(int index);

    // Makes the last item with that text current; false when there is none.
    bool SetSelectionByValue(const std::string& value);

    // Shows "Choose One" again and closes the list.
    void ResetSelectionIndex();

    // 0 until an item has been current, and nothing after a reset.
    std::optional<int> GetSelectedIndex() const { return CurrentIndex; }

    void SetZIndex(int zIndex);
    void SetInteractable(bool value);

    // Replaces the items. It neither opens nor closes the list, and fires nothing.
    void UpdateDropDownList(const std::vector<std::string>& strings);

    bool isOpen() const { return overlay->Visible; }
    void close();

    Ref<ImageButton> DropDownFrame;
    Event<int> IndexChanged; // also when the current item is picked again

private:
    void open();
    void pick(int index);
    void makeCurrent(int index);
    void addItem(const std::string& text);
    void paintItems();
    void fitPanel();
    void watchReturnKey();
    Ref<TextButton> item(int index) const;
    int selectedItem() const;

    Utility& kit;
    const std::string uniqueName;
    const std::optional<int> startPosition;
    const Ref<ScrollingFrame> list;
    const Ref<ImageLabel> panel;
    const Ref<ImageButton> overlay;
    const Ref<ImageLabel> arrow;
    const StyledButton button;
    std::vector<Ref<TextButton>> Selections;
    std::optional<int> CurrentIndex = 0;
    bool interactable = true;
    bool returnIsDown = false; // and went down on the button or on an item
    Connections whileOpen;
};

} // namespace quelmar
