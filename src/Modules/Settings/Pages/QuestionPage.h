// A page without a tab that asks the user to confirm something, and steps back when they do not.
#pragma once

#include "Modules/Settings/SettingsPageFactory.h"

namespace quelmar {

class QuestionPage : public SettingsPage {
protected:
    struct Wording {
        std::string pageName;
        std::string subject; // names the label and the two buttons
        std::string question;
        std::string verb;         // what the confirm button says
        std::string cancelAction; // the core action of gamepad B
    };

    QuestionPage(Client& client, const Wording& wording);

    Ref<ImageButton> confirmButton;

private:
    void stepBack();
};

} // namespace quelmar
