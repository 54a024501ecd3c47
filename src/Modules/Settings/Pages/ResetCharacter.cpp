/*
 * Supplies the wording of the reset question and, on confirmation, sets the character's health to
 * zero and closes the menu.
 */
#include "Modules/Settings/Pages/ResetCharacter.h"

namespace quelmar {

ResetCharacterPage::ResetCharacterPage(Client& client)
    : QuestionPage(client, {.pageName = "ResetCharacter",
                            .subject = "ResetCharacter",
                            .question = "Are you sure you want to reset your character?",
                            .verb = "Reset",
                            .cancelAction = "ResetCharacterAction"})
{
    confirmButton->Clicked.connect(this, &ResetCharacterPage::reset);
}

void ResetCharacterPage::reset()
{
    // There may be no vitals to set, and then the menu still closes.
    if (const auto vitals = Vitals::of(client.localPlayer->Character.get()))
        vitals->Health = 0;
    if (HubRef)
        HubRef->SetVisibility(false, /*noAnimation=*/true);
}

} // namespace quelmar
