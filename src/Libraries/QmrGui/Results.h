// What the functions of the widget library hand back: a widget's objects and the functions that drive it.
#pragma once

#include "platform/Platform.h"

namespace quelmar::widgets {

// A function whose trailing arguments may be left out; those count as empty, false or zero.
template <class... Args>
class Control {
public:
    Control() = default;
    explicit Control(std::function<void(Args...)> function) : function(std::move(function)) {}

    template <class... Given>
    void operator()(const Given&... given) const
    {
        if constexpr (sizeof...(Given) < sizeof...(Args))
            (*this)(given..., std::tuple_element_t<sizeof...(Given), std::tuple<Args...>>{});
        else
            function(given...);
    }

private:
    std::function<void(Args...)> function;
};

struct DropDownMenu {
    Ref<Frame> frame;
    // Chooses an item without calling back; no text chooses none. Raises an error for a text that no item has.
    Control<std::optional<std::string>> updateSelection;
};

struct ScrollingDropDownMenu {
    Ref<quelmar::Frame> Frame;
    Ref<TextButton> CurrentSelectionButton;
    std::function<bool()> IsOpen;
    Job Close; // with a slide
    Job Reset; // closes at once
    std::function<void(bool isVisible)> SetVisible;
    std::function<void(int newZIndexBase)> UpdateZIndex; // a later list starts from the first base again
    std::function<void(bool isActive)> SetActive;
    std::function<void(std::string text)> SetSelectionText;
    std::function<void(std::vector<std::string> list)> CreateList;
};

struct Slider {
    Ref<Frame> sliderGui;
    Ref<IntValue> SliderPosition; // the step, from 1; 0 until it is first set
    Ref<IntValue> SliderSteps;    // for reading only
};

struct TrueScrollingFrame {
    Ref<Frame> scrollingFrame;
    Ref<Frame> controlFrame; // may be moved anywhere; its "ScrollBottom" and "scrollUp" tell where the thumb rests
};

// The caller parents and places the two buttons and the bar.
struct PagedScrollingFrame {
    Ref<Frame> frame;
    Ref<ImageButton> scrollUpButton;
    Ref<ImageButton> scrollDownButton;
    Job recalculate; // lays the items out anew on the next frame
    Ref<ImageButton> scrollbar;
};

struct TruncatedText {
    Ref<TextObject> textLabel;
    std::function<void(std::string newText)> changeText;
};

struct Tutorial {
    Ref<Frame> frame;
    Control<bool> showTutorial; // true: even to a user who has dismissed it before
    Job dismissTutorial;
    std::function<void(int pageNum)> gotoPage;
};

struct SetPanel {
    Ref<ScreenGui> setGui;
    Control<bool> setVisibilityFunction;
    std::function<bool()> getVisibilityFunction;
    Ref<BindableEvent> WaterTypeChangedEvent; // its one argument is the list of the force's and the direction's name
};

struct TerrainMaterialSelector {
    Ref<Frame> frame;
    Ref<BindableEvent> TerrainMaterialSelectionChanged; // with the material's code
    Control<std::optional<int>> forceTerrainMaterialSelection;
};

struct LoadingFrame {
    Ref<Frame> loadingFrame;
    // The progress from 0 to 1, whether to tween there, and the tween's length.
    Control<Value, bool, std::optional<Seconds>> updateLoadingGuiPercent;
    Ref<BindableEvent> CancelButtonClicked;
};

struct PluginFrame {
    Ref<Frame> dragBar;
    Ref<Frame> content;
    Ref<Frame> HelpFrame;
    Ref<BindableEvent> CloseEvent;
};

} // namespace quelmar::widgets
