// Everybody in the game, each with the state of their friendship with the local player.
#pragma once

#include "Modules/Settings/SettingsPageFactory.h"

namespace quelmar {

class FriendService;
class Utility;

// The list is made anew at every display; in between, only friendships change it.
class PlayersPage : public SettingsPage {
public:
    static constexpr std::string_view Path = "Settings/Pages/Players";

    explicit PlayersPage(Client& client);

private:
    // A row keeps its place, and shows whichever player the sorting puts there.
    struct Row {
        Ref<ImageLabel> frame;
        Ref<ImageLabel> avatar;
        Ref<TextLabel> name;
        Ref<GuiButton> friendControl;
        Ref<Player> player;
    };

    void addGameButtons();
    void listPlayers();
    Row makeRow(std::size_t place) const;
    void fill(Row& row, const Ref<Player>& player);
    void showFriendship(Row& row);
    Ref<GuiButton> makeFriendControl(const Ref<Player>& player);
    Ref<GuiButton> makeAddFriendButton(const Ref<Player>& player);

    Utility& kit;
    FriendService& friends;
    const double listTop;
    std::vector<Row> playerRows;
};

} // namespace quelmar
