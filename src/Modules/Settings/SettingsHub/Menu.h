// The one in-game menu of a client: its pages, the stack that the user steps back through, its opening and closing.
#pragma once

#include "Modules/Settings/SettingsHub/BottomBar.h"
#include "Modules/Settings/SettingsHub/MenuView.h"
#include "Modules/Settings/SettingsHub/PageScroller.h"
#include "Modules/Settings/SettingsHub/SettingsHub.h"
#include "Modules/Settings/SettingsHub/Surroundings.h"

namespace quelmar {
class ReportAbusePage;
}

namespace quelmar::menu {

// To the other components it is the `SettingsHub`; to its pages and their widgets it is the `Hub`.
class Menu final : public SettingsHub, public Hub {
public:
    explicit Menu(Client& client);

    bool GetVisibility() const override { return Visible; }
    void SetVisibility(bool visible, bool noAnimation = false, SettingsPage* customStartPage = nullptr) override;
    void ToggleVisibility() override { SetVisibility(!Visible); }
    void ReportPlayer(const Ref<Player>& player) override;

    SettingsPage* CurrentPage() const override { return currentPage; }
    void SwitchToPage(SettingsPage& page, bool ignoreStack) override;
    void PopMenu(bool skipAnimation) override;

    bool Active() const override { return isActive; }
    void SetActive(bool active) override;
    void ScrollToFrame(const Ref<GuiObject>& frame) override;
    void HideBar() override { setBarHidden(true); }
    void ShowBar() override { setBarHidden(false); }
    void setPagesClipped(bool clipped) override;
    void setBottomBarVisible(bool visible) override;
    bool isShieldVisible() const override { return view.Shield->Visible; }
    void ShowShield() override { view.tintShield(); }

private:
    void addPages();
    void AddPage(SettingsPage& page);
    bool isRegistered(const SettingsPage* page) const;

    // `direction` is that of the travel along the tabs, -1 or 1.
    void show(SettingsPage& page, int direction, bool skipAnimation);
    void switchTab(int step);
    void ask(SettingsPage& question);
    void AddToMenuStack(SettingsPage& page);

    void open(bool noAnimation, SettingsPage& startPage);
    void close(bool noAnimation);
    void onClosed();
    void bindMenuActions();
    void bindBumpers();
    void onKeyDown(const Input& input, bool);
    void onBackPressed();

    void setBarHidden(bool hidden);
    void updateBars();

    Client& client;
    Utility& kit;
    const bool usesUserList;
    Surroundings surroundings;
    SettingsPage& leavePage;
    SettingsPage& resetPage;
    ReportAbusePage* reportPage = nullptr; // consoles have none
    MenuView view;
    PageScroller scroller;
    std::optional<BottomBar> bottomBar;

    std::vector<SettingsPage*> pages;
    std::vector<SettingsPage*> tabs;      // from left to right; the menu opens on the first
    std::vector<SettingsPage*> MenuStack; // empty exactly while the menu is closed
    SettingsPage* currentPage = nullptr;  // shown, or last shown
    SettingsPage* askedFrom = nullptr;    // the tab that the bottom bar's question goes back to

    bool Visible = false;
    bool isActive = true;
    bool isBarHidden = false; // for an alert
    int OpenStateChangedCount = 0;
};

} // namespace quelmar::menu
