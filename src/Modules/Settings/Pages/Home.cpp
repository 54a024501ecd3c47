/*
 * Stacks the resume, reset and leave buttons in one centred column, sizes the page to them, and
 * selects resume on display when the menu is open and selection is in use.
 */
#include "Modules/Settings/Pages/Home.h"

#include "Modules/Settings/Pages/GameButtons.h"
#include "Modules/Settings/Utility/Utility.h"

namespace quelmar {
namespace {

constexpr Vec2 BUTTON_SIZE{200, 50};
constexpr double TOP_MARGIN = 20;
constexpr double BUTTON_GAP = 10;

} // namespace

HomePage::HomePage(Client& client) : SettingsPage(client)
{
    setTab("HomeTab", "Home", "HomeTab", {.width = 100, .iconSize = {32, 30}, .iconPlace = {5, -15}});

    const menu::GameButtons buttons(client, *this, Dim2::pixels(BUTTON_SIZE));
    double top = TOP_MARGIN;
    for (const auto& button : {buttons.resume.button, buttons.reset.button, buttons.leave.button}) {
        Set(button, {prop::Position = {0.5, -BUTTON_SIZE.X / 2, 0, top}, prop::Parent = Page});
        top += BUTTON_SIZE.Y + BUTTON_GAP;
    }
    // The tops are 20, 80 and 140, and the loop leaves 200; without the gap after the last button
    // the page is 190 high.
    Set(Page, {prop::Name = "Home", prop::Size = {1, 0, 0, top - BUTTON_GAP}});

    Displayed.connect([this, &kit = client.require<Utility>(), resume = buttons.resume.button] {
        if (isMenuOpen() && kit.UsesSelectedObject())
            kit.client.selection.select(resume);
    });
}

} // namespace quelmar
