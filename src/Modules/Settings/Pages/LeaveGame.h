// Asks whether to leave the game. The engine does the leaving, for the confirm button's verb.
#pragma once

#include "Modules/Settings/Pages/QuestionPage.h"

namespace quelmar {

class LeaveGamePage : public QuestionPage {
public:
    static constexpr std::string_view Path = "Settings/Pages/LeaveGame";

    explicit LeaveGamePage(Client& client);
};

} // namespace quelmar
