// A game whose settings menu is built, and the few things that its tests keep doing with it.
#pragma once

#include "Modules/Settings/SettingsHub/SettingsHub.h"
#include "support/Play.h"

namespace quelmar::test {

class MenuPlay : public Play {
public:
    static constexpr Seconds SLIDE_TIME = 0.55; // of the shield, either way
    static constexpr Seconds PAGE_TIME = 0.15;

    // `prepare` runs before any script does.
    explicit MenuPlay(Scenario scenario = {}, const std::function<void(Play&)>& prepare = {})
        : Play(withoutInterface(std::move(scenario))), hub(start(prepare))
    {
    }

    void open()
    {
        run([this] { hub.SetVisibility(true, /*noAnimation=*/true); });
        step();
    }

    void openTab(const std::string& tab)
    {
        open();
        click("HubBar/" + tab);
        wait(PAGE_TIME);
    }

    // The names of the visible pages, joined; one name when the menu is at rest.
    std::string page() const
    {
        std::string names;
        for (const auto& each : get("PageView")->children<GuiObject>())
            names += each->isShown() ? each->Name.get() : "";
        return names;
    }

    // The first row of that label, then what is named in it.
    static std::string row(const std::string& label, const std::string& part) { return label + "Frame/" + part; }

    // What a row's selector has come to rest on.
    std::string entry(const std::string& label)
    {
        wait(0.2);
        for (const auto& each : get(row(label, "Selector"))->children<TextLabel>()) {
            if (each->Visible && each->TextTransparency.get() < 1)
                return each->Text;
        }
        return "";
    }

    void pick(const std::string& label, int item)
    {
        click(row(label, "DropDownFrameButton"));
        click("DropDownScrollingFrame/Selection" + std::to_string(item));
    }

    std::string picked(const std::string& label) const { return text(row(label, "DropDownFrameTextLabel")); }
    bool draws(const std::string& line) const { return std::ranges::count(drawnTexts(), line) > 0; }

    SettingsHub& hub;

private:
    static Scenario withoutInterface(Scenario scenario)
    {
        scenario.startsInterface = false;
        return scenario;
    }

    SettingsHub& start(const std::function<void(Play&)>& prepare)
    {
        if (prepare)
            prepare(*this);
        startInterface();
        return require<SettingsHub>();
    }
};

} // namespace quelmar::test
