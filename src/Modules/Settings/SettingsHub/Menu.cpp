#include "Modules/Settings/SettingsHub/Menu.h"

#include "Modules/Settings/Pages/GameSettings.h"
#include "Modules/Settings/Pages/Help.h"
#include "Modules/Settings/Pages/Home.h"
#include "Modules/Settings/Pages/LeaveGame.h"
#include "Modules/Settings/Pages/Players.h"
#include "Modules/Settings/Pages/Record.h"
#include "Modules/Settings/Pages/ReportAbuseMenu.h"
#include "Modules/Settings/Pages/ResetCharacter.h"
#include "Modules/Settings/Utility/Utility.h"

namespace quelmar::menu {
namespace {

constexpr const char* STOP_CHARACTER_ACTION = "QmrSettingsHubStopCharacter";
constexpr const char* SWITCH_TAB_ACTION = "QmrSettingsHubSwitchTab";
constexpr const char* SCROLL_ACTION = "QmrSettingsScrollHotkey";
constexpr double SCROLL_STEP = 100;

// The pages without a tab are those that ask whether to leave or to reset.
bool isQuestion(const SettingsPage& page)
{
    return !page.TabHeader;
}

} // namespace

Menu::Menu(Client& client)
    : client(client),
      kit(client.require<Utility>()),
      usesUserList(client.flags.isOn("UseUserListMenu") && !kit.isTenFoot),
      surroundings(client),
      leavePage(client.require<LeaveGamePage>()),
      resetPage(client.require<ResetCharacterPage>()),
      view(kit, /*hasTallPages=*/usesUserList && kit.IsSmallTouchScreen()),
      scroller(client, view.PageView, kit.isTenFoot)
{
    if (view.BottomButtonFrame) {
        const BottomBar::Actions actions{
            .leave = [this] { ask(leavePage); },
            .reset = [this] { ask(resetPage); },
            .resume = [this] { SetVisibility(false); },
        };
        bottomBar.emplace(kit, *this, view.BottomButtonFrame, actions);
    }
    addPages();
    show(*tabs.front(), 1, /*skipAnimation=*/false);

    client.actions.bindPress("QMREscapeMainMenu", {Key::Escape}, [this] { PopMenu(/*skipAnimation=*/true); });
    client.gui.BackPressed.connect(this, &Menu::onBackPressed);
    // The hotbar takes the bumpers of a gamepad that connects.
    client.input.GamepadConnected.connect([this] {
        if (Visible)
            bindBumpers();
    });
    // After the widgets' listeners, so that the arrow key which selects a row does not also step it.
    client.input.Began.connect(this, &Menu::onKeyDown);
}

// Pages

void Menu::addPages()
{
    const Platform platform = client.device.platform;
    AddPage(resetPage);
    AddPage(leavePage);
    if (usesUserList)
        AddPage(client.require<PlayersPage>());
    else if (kit.IsSmallTouchScreen() && !client.flags.isOn("UseUserListMenu"))
        AddPage(client.require<HomePage>());
    AddPage(client.require<GameSettingsPage>());
    if (platform != Platform::XboxOne && platform != Platform::PlayStation4) {
        reportPage = &client.require<ReportAbusePage>();
        AddPage(*reportPage);
    }
    AddPage(client.require<HelpPage>());
    if (platform == Platform::Windows)
        AddPage(client.require<RecordPage>());
}

void Menu::AddPage(SettingsPage& page)
{
    page.SetHub(*this);
    pages.push_back(&page);
    if (page.TabHeader) {
        tabs.push_back(&page);
        page.TabPosition = static_cast<int>(tabs.size());
        view.addTab(page.TabHeader);
    }
    page.Page->Position = {page.TabPosition - 1, 0, 0, 0};
}

bool Menu::isRegistered(const SettingsPage* page) const
{
    return std::ranges::find(pages, page) != pages.end();
}

// The buttons of a menu that is sliding away can still be clicked, and must not bring a page back.
void Menu::SwitchToPage(SettingsPage& page, bool ignoreStack)
{
    if (!Visible || !isRegistered(&page))
        return;
    // A small screen keeps its tabs above a question. Choosing one withdraws the question.
    if (!isQuestion(page) && isQuestion(*MenuStack.back())) {
        MenuStack.pop_back();
        askedFrom = nullptr;
        ignoreStack = ignoreStack && !MenuStack.empty();
    }
    if (!ignoreStack)
        AddToMenuStack(page);
    const bool goesBack = !isQuestion(page) && page.TabPosition <= currentPage->TabPosition;
    show(page, goesBack ? -1 : 1, /*skipAnimation=*/false);
}

void Menu::show(SettingsPage& page, int direction, bool skipAnimation)
{
    kit.closeDropDowns();
    if (currentPage)
        currentPage->Active = false;
    for (SettingsPage* other : pages) {
        if (other != &page)
            other->Hide(-direction, page.TabPosition, skipAnimation);
    }
    currentPage = &page;
    updateBars();
    page.Display(view.PageView, skipAnimation);
    page.Active = true;
    view.fitCanvasTo(page.Page);
}

void Menu::switchTab(int step)
{
    if (isQuestion(*currentPage) || isBarHidden)
        return;
    const int count = static_cast<int>(tabs.size());
    const int index = (currentPage->TabPosition - 1 + step + count) % count;
    show(*tabs[static_cast<std::size_t>(index)], step, /*skipAnimation=*/false);
}

// The stack

void Menu::ask(SettingsPage& question)
{
    if (!Visible)
        return;
    // The tab shown goes back on screen when the question is withdrawn, but not on the stack: it is not a
    // step of its own, and the next step back closes the menu.
    askedFrom = currentPage;
    AddToMenuStack(question);
    show(question, 1, /*skipAnimation=*/true);
}

void Menu::AddToMenuStack(SettingsPage& page)
{
    if (MenuStack.empty() || MenuStack.back() != &page)
        MenuStack.push_back(&page);
}

void Menu::PopMenu(bool skipAnimation)
{
    if (MenuStack.size() <= 1) {
        ToggleVisibility();
        return;
    }
    const SettingsPage* popped = MenuStack.back();
    MenuStack.pop_back();
    SettingsPage* next = isQuestion(*popped) && askedFrom ? askedFrom : MenuStack.back();
    askedFrom = nullptr;
    show(*next, 1, skipAnimation);
}

// Opening and closing

void Menu::SetVisibility(bool visible, bool noAnimation, SettingsPage* customStartPage)
{
    if (visible == Visible)
        return;
    Visible = visible;
    ++OpenStateChangedCount;
    view.Modal->Visible = visible;
    if (visible)
        open(noAnimation, isRegistered(customStartPage) ? *customStartPage : *tabs.front());
    else
        close(noAnimation);
}

void Menu::ReportPlayer(const Ref<Player>& player)
{
    if (!reportPage || !player)
        return;
    reportPage->chooseAtNextDisplay(player);
    SetVisibility(true, /*noAnimation=*/false, reportPage);
}

void Menu::open(bool noAnimation, SettingsPage& startPage)
{
    const int opening = OpenStateChangedCount;
    MenuStack = {&startPage};
    askedFrom = nullptr;
    SettingsShowSignal.fire(true);
    if (opening != OpenStateChangedCount)
        return; // a listener has closed the menu again

    client.gui.MenuIsOpen = true;
    view.slideIn(noAnimation);
    bindMenuActions();
    show(startPage, 1, /*skipAnimation=*/true);
    surroundings.makeWay();
}

void Menu::close(bool noAnimation)
{
    kit.closeDropDowns();
    Closing.fire();
    if (MenuStack.size() > 1)
        show(*MenuStack.front(), 1, /*skipAnimation=*/false);
    MenuStack.clear();
    currentPage->Hide(0, 0);

    for (const char* action : {SWITCH_TAB_ACTION, STOP_CHARACTER_ACTION, SCROLL_ACTION})
        client.actions.unbind(action);
    if (bottomBar)
        bottomBar->setHotkeysBound(false);
    client.tasks.delay(MenuView::SLIDE_OUT_TIME, [this, closing = OpenStateChangedCount] {
        if (closing == OpenStateChangedCount)
            setBottomBarVisible(false);
    });
    client.selection.clear();
    surroundings.comeBack();
    view.slideOut(noAnimation, [this] { onClosed(); });
}

// An opening gives up the slide that leads here.
void Menu::onClosed()
{
    kit.closeDropDowns(); // one may have been clicked on the way out
    if (client.selection.isInside(*view.Shield))
        client.selection.clear();
    client.gui.MenuIsOpen = false;
    SettingsShowSignal.fire(false);
}

// Input

// The first swallows all of the gamepad, so whatever the menu itself needs of it is bound later.
void Menu::bindMenuActions()
{
    using enum CharacterAction;
    client.actions.swallow(STOP_CHARACTER_ACTION,
                           {Forward, Backward, Left, Right, Jump, Key::LeftShift, Key::RightShift, Key::Tab,
                            InputType::Gamepad1, InputType::Gamepad2, InputType::Gamepad3, InputType::Gamepad4});
    bindBumpers();
    client.actions.bind(SCROLL_ACTION, {Key::PageUp, Key::PageDown}, [this](const Input& input) {
        if (input.began())
            scroller.ScrollPixels(input.key == Key::PageDown ? SCROLL_STEP : -SCROLL_STEP);
    });
}

void Menu::bindBumpers()
{
    client.actions.bind(SWITCH_TAB_ACTION, {Key::PadR1, Key::PadL1}, [this](const Input& input) {
        if (input.began())
            switchTab(input.key == Key::PadR1 ? 1 : -1);
    });
}

void Menu::onKeyDown(const Input& input, bool)
{
    if (!Visible)
        return;
    if (input.key == Key::Tab)
        switchTab(client.input.isDown(Key::LeftShift) || client.input.isDown(Key::RightShift) ? -1 : 1);
    else if (isArrowKey(input.key) && isActive && !client.selection.selected())
        currentPage->SelectARow();
}

void Menu::onBackPressed()
{
    if (!Visible)
        SetVisibility(true, /*noAnimation=*/false, &leavePage);
    else if (kit.isAnyDropDownOpen())
        kit.closeDropDowns();
    else
        PopMenu(/*skipAnimation=*/true);
}

// What the pages and the widgets ask for

void Menu::SetActive(bool active)
{
    isActive = active;
    if (currentPage)
        currentPage->Active = active;
}

void Menu::ScrollToFrame(const Ref<GuiObject>& frame)
{
    scroller.ScrollToFrame(*frame, *currentPage->Page);
}

void Menu::setPagesClipped(bool clipped)
{
    view.PageViewClipper->Clips = clipped;
    view.PageView->Clips = clipped;
}

void Menu::setBottomBarVisible(bool visible)
{
    if (bottomBar)
        view.BottomButtonFrame->Visible = visible;
}

void Menu::setBarHidden(bool hidden)
{
    isBarHidden = hidden;
    view.PageViewClipper->Visible = !hidden;
    updateBars();
}

// A question stands alone, except on a small screen: that has no bottom bar, and keeps its tabs.
void Menu::updateBars()
{
    const bool showsBars = !isBarHidden && !(bottomBar && isQuestion(*currentPage));
    view.HubBar->Visible = showsBars;
    setBottomBarVisible(showsBars);
    if (bottomBar)
        bottomBar->setHotkeysBound(showsBars && Visible);
}

} // namespace quelmar::menu
