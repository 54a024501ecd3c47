// The widget kit of the settings menu, and the device tests that many components share.
#pragma once

#include "Modules/Settings/Utility/DropDown.h"
#include "Modules/Settings/Utility/Selector.h"
#include "Modules/Settings/Utility/Slider.h"
#include "Modules/Settings/Utility/StyledButton.h"
#include "Modules/Settings/Utility/TextBoxValueChanger.h"

namespace quelmar {

// A measure that differs by the class of screen.
template <class T>
struct ByScreen {
    T normal;
    T smallTouch = normal;
    T tenFoot = normal;
};

template <class Changer>
struct SettingsRow {
    Ref<ImageButton> RowFrame;
    Ref<TextLabel> RowLabel;
    Changer& changer;
};

// Every widget lives as long as this module.
class Utility {
public:
    static constexpr std::string_view Path = "Settings/Utility";

    explicit Utility(Client& client);

    // Touch, and a window at most 500 pixels high.
    bool IsSmallTouchScreen() const;

    // False only on a touch device without a gamepad; the widgets then leave the gamepad selection alone.
    bool UsesSelectedObject() const;

    // A small touch screen comes before ten-foot mode.
    template <class T>
    T choose(const ByScreen<T>& measure) const
    {
        return IsSmallTouchScreen() ? measure.smallTouch : isTenFoot ? measure.tenFoot : measure.normal;
    }

    Slider& CreateNewSlider(const Slider::Options& options);
    Selector& CreateNewSelector(const Selector::Options& options);
    DropDown& CreateNewDropDown(const DropDown::Options& options);

    // The button lights up only while the hub is active: the one given, else the page's at that moment.
    StyledButton MakeStyledButton(const std::string& name, const std::string& text, const Dim2& size,
                                  StyledButton::ClickHandler onClick = {}, SettingsPage* page = nullptr,
                                  Hub* hub = nullptr);

    // A modal message with one button. With a hub, its bar and its current page make way, and closing
    // the menu dismisses the message.
    void ShowAlert(const std::string& message, const std::string& buttonText, Hub* hub, Job onDismissed,
                   bool hasBackground = false);

    // A labelled row below the page's others. The options' type is the kind of widget; the spacing lies above the row.
    SettingsRow<Slider> AddNewRow(SettingsPage& page, const std::string& name, const Slider::Options& options,
                                  double extraSpacing = 0);
    SettingsRow<Selector> AddNewRow(SettingsPage& page, const std::string& name, const Selector::Options& options,
                                    double extraSpacing = 0);
    SettingsRow<DropDown> AddNewRow(SettingsPage& page, const std::string& name, const DropDown::Options& options,
                                    double extraSpacing = 0);
    SettingsRow<TextBoxValueChanger> AddNewRow(SettingsPage& page, const std::string& name,
                                               TextBoxValueChanger::Options, double extraSpacing = 0);

    // A labelled row around an object, which the caller positions.
    Ref<ImageButton> AddNewRowObject(SettingsPage& page, const std::string& name, const Ref<GuiObject>& object,
                                     double extraSpacing = 0);

    bool isAnyDropDownOpen() const;
    void closeDropDowns();

    Client& client;
    const bool isTenFoot;

    // As an object's selection image, this keeps the platform from drawing its highlight.
    const Ref<ImageLabel> noSelectionImage;

private:
    struct RowParts;

    template <class Changer, class... Args>
    Changer& keep(Args&&... args)
    {
        auto changer = std::make_unique<Changer>(*this, std::forward<Args>(args)...);
        return static_cast<Changer&>(*changers.emplace_back(std::move(changer)));
    }

    RowParts makeRow(SettingsPage& page, const std::string& name, double extraSpacing);
    template <class Changer>
    SettingsRow<Changer> addWidgetRow(SettingsPage& page, const std::string& name, Changer& changer, double rightMargin,
                                      double extraSpacing);
    bool selectOnHover(const SettingsPage& page, const Ref<GuiObject>& object);
    void lightWhileSelected(ValueChanger& changer, const Ref<GuiObject>& lit, double selected, double resting);

    std::vector<std::unique_ptr<ValueChanger>> changers;
    std::vector<DropDown*> dropDowns;
    std::map<const SettingsPage*, double> nextRowOffsets;
};

} // namespace quelmar
