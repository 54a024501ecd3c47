// The base of every page of the menu: a tab header, a content frame that slides in and out, and rows.
#pragma once

#include "Modules/Settings/Hub.h"

namespace quelmar {

class ValueChanger;

// A page module derives from this class; constructing it is what makes a new page.
class SettingsPage {
public:
    // What stands in a row: a widget of the kit, or any GUI object.
    using RowContent = std::variant<ValueChanger*, Ref<GuiObject>>;

    explicit SettingsPage(Client& client);
    SettingsPage(const SettingsPage&) = delete;
    virtual ~SettingsPage() = default;

    // Hands the hub to every widget added so far. A page that needs the hub for its rows builds them here.
    virtual void SetHub(Hub& hub);

    void Display(const Ref<GuiObject>& pageParent, bool skipAnimation = false);

    // Slides by `direction` page widths, then parks beside the page at the tab position `newPagePos`.
    void Hide(int direction, int newPagePos, bool skipAnimation = false);

    // Gives the gamepad selection to the first row, unless it is already inside the page.
    void SelectARow();

    // Grows the content frame by the row frame's height, if there is one, and the spacing.
    void AddRow(const Ref<GuiObject>& rowFrame, RowContent content, double extraRowSpacing = 0);

    const Ref<TextButton>& GetTabHeader() const { return TabHeader; }
    Vec2 GetSize() const { return Page->AbsoluteSize; }

    Hub* HubRef = nullptr;
    int TabPosition = 0; // from 1; 0 for a page without a tab
    bool Active = false;
    Ref<TextButton> TabHeader; // a page without a tab sets it to null
    const Ref<Frame> Page;
    Event<> Displayed;
    Event<> Hidden;

protected:
    struct TabLook {
        double width = 0;
        Vec2 iconSize;
        Vec2 iconPlace; // of its top left corner, from the middle of the header's left edge
    };

    // The icon is a file name without its ending.
    void setTab(const std::string& name, const std::string& title, const std::string& icon, const TabLook& look);

    // False also while the menu slides away, and for a page that is not part of it.
    bool isMenuOpen() const { return HubRef && HubRef->GetVisibility(); }

    Client& client;

private:
    void showTabSelected(bool selected);
    void slideTo(double pageWidths, Ease ease, bool skipAnimation, const Job& onArrival);

    const Ref<ImageLabel> tabIcon;
    const Ref<TextLabel> tabTitle;
    const Ref<ImageLabel> tabSelection;
    std::vector<RowContent> rows;
};

} // namespace quelmar
