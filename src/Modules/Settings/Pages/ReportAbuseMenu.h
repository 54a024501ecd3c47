// The form with which the user reports the game or a player to the moderators.
#pragma once

#include "Modules/Settings/SettingsPageFactory.h"
#include "Modules/Settings/Utility/Utility.h"

namespace quelmar {

class ReportAbusePage : public SettingsPage {
public:
    static constexpr std::string_view Path = "Settings/Pages/ReportAbuseMenu";

    explicit ReportAbusePage(Client& client);

    // Builds the form.
    void SetHub(Hub& hub) override;

    // Starts a report on the player when the page is next displayed. One who is not listed by then is not chosen.
    void chooseAtNextDisplay(const Ref<Player>& player) { playerToChoose = player; }

private:
    void addChoices();
    void addDescription();
    void addSubmitButton();

    void onDisplayed();
    void UpdatePlayerDropDown();
    void choosePlayer(Ref<Player> player); // a copy: choosing fires what rewrites the choice
    void clearChoices();
    void updateSubmitButton();
    void submit();
    void cleanUp();

    bool isAboutPlayer() const;
    bool isComplete() const;

    Utility& kit;
    const std::string placeholder;
    Selector* GameOrPlayerMode = nullptr;
    DropDown* WhichPlayerMode = nullptr;
    DropDown* TypeOfAbuseMode = nullptr;
    Ref<TextLabel> WhichPlayerLabel;
    Ref<TextBox> description;
    StyledButton submitButton;

    std::vector<Ref<Player>> listedPlayers;
    Ref<Player> chosenPlayer;
    std::optional<std::size_t> chosenReason; // in the list of the present mode
    Ref<Player> playerToChoose;
};

} // namespace quelmar
