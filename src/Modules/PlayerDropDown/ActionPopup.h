// The column of buttons about one other player.
#pragma once

#include "Modules/PlayerDropDown/PlayerDropDown.h"
#include "Modules/PlayerDropDown/SocialActions.h"

namespace quelmar::social {

class ActionPopup final : public PlayerPopup {
public:
    ActionPopup(Client& client, SocialActions& actions, BlockingUtility& blocking);

    Ref<Frame> CreatePopup(const Ref<Player>& player) override;
    void Hide() override;

private:
    struct Choice {
        std::string name;
        std::string text;
        Job action;
    };
    using Choices = std::vector<Choice>;

    Choices choicesFor(const Ref<Player>& target, bool isFollowed);
    void addFriendChoices(Choices& choices, const Ref<Player>& target);
    void addRankChoices(Choices& choices, const Ref<Player>& target);
    Job thenHide(Job action);
    static Ref<Frame> makePopup(Choices choices);

    Client& client;
    SocialActions& actions;
    BlockingUtility& blocking;
    Ref<Player> player;    // of the latest `CreatePopup`, until `Hide`
    Ref<Frame> PopupFrame; // also while it slides out
    bool isShown = false;  // `PopupFrame` has not been told to go
    int changeCount = 0;   // of `CreatePopup` and `Hide` calls: tells whoever has waited that they were overtaken
};

} // namespace quelmar::social
