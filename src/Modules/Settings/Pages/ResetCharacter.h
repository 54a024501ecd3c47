// Asks whether to reset the character, which then dies and comes back by the game's own rules.
#pragma once

#include "Modules/Settings/Pages/QuestionPage.h"

namespace quelmar {

class ResetCharacterPage : public QuestionPage {
public:
    static constexpr std::string_view Path = "Settings/Pages/ResetCharacter";

    explicit ResetCharacterPage(Client& client);

private:
    void reset();
};

} // namespace quelmar
