/*
 * Supplies the texts and names of the question to QuestionPage, whose constructor must have made
 * confirmButton before the body sets its verb.
 */
#include "Modules/Settings/Pages/LeaveGame.h"

namespace quelmar {

LeaveGamePage::LeaveGamePage(Client& client)
    : QuestionPage(client, {.pageName = "LeaveGamePage",
                            .subject = "LeaveGame",
                            .question = "Are you sure you want to leave the game?",
                            .verb = "Leave",
                            .cancelAction = "LeaveGameCancelAction"})
{
    confirmButton->Verb = "Exit";
}

} // namespace quelmar
