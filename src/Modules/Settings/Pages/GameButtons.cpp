/*
 * Makes three styled buttons that act through the page's hub: one closes the menu, and the other
 * two switch to a page that handles the reset or the leaving.
 */
#include "Modules/Settings/Pages/GameButtons.h"

#include "Modules/Settings/Pages/LeaveGame.h"
#include "Modules/Settings/Pages/ResetCharacter.h"
#include "Modules/Settings/Utility/Utility.h"

namespace quelmar::menu {

GameButtons::GameButtons(Client& client, SettingsPage& page, const Dim2& size)
{
    const auto close = [&page](bool) { page.HubRef->SetVisibility(false); };
    // The hub is looked up at the press, not here; the page must therefore outlive the buttons.
    const auto switchTo = [&page](SettingsPage& question) {
        return [&page, &question](bool) { page.HubRef->SwitchToPage(question, /*ignoreStack=*/false); };
    };
    auto& kit = client.require<Utility>();
    resume = kit.MakeStyledButton("ResumeButton", "Resume Game", size, close);
    reset =
        kit.MakeStyledButton("ResetButton", "Reset Character", size, switchTo(client.require<ResetCharacterPage>()));
    leave = kit.MakeStyledButton("LeaveButton", "Leave Game", size, switchTo(client.require<LeaveGamePage>()));
}

} // namespace quelmar::menu
