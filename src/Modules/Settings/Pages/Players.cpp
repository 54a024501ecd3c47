/*
 * Lists the players by name, one row each, with an avatar and a control for friendship. Each
 * display of the page runs listPlayers, which matches the number of rows to the players and then
 * refills them all, so a row belongs to a place in the list and not to a player. Between displays,
 * a change of friendship replaces the control in the one row concerned. On small touch screens the
 * game buttons stand above the list.
 */
#include "Modules/Settings/Pages/Players.h"

#include "Modules/Settings/Pages/GameButtons.h"
#include "Modules/Settings/Utility/Utility.h"
#include "platform/services/FriendService.h"
#include "platform/services/WebApi.h"

namespace quelmar {
namespace {

// The 85 leaves room for the game buttons, which start at 14 and are 62 high, so end at 76.
constexpr ByScreen<double> LIST_TOP{.normal = 20, .smallTouch = 85};
constexpr double ROW_HEIGHT = 60;
constexpr double ROW_PITCH = 80;
constexpr int CONTENT_Z_INDEX = 3;
constexpr double RESTING_TRANSPARENCY = 0.85;
constexpr double LIT_TRANSPARENCY = 0.65;
constexpr Dim2 CONTROL_SIZE{0, 182, 0, 46};
// Three buttons of 200 with gaps of 40 span 680 pixels, from -340 to 340 about the centre; this
// leaves 20 at either side.
constexpr double WIDTH_FOR_THREE_BUTTONS = 720;

// Guests have ids up to 0, and id 1 stands in for them.
constexpr std::int64_t GUEST_STAND_IN = 1;

bool canHaveFriends(const Player& player)
{
    return player.UserId.get() > GUEST_STAND_IN;
}

// A button even though it does nothing when clicked: friendControl holds a GuiButton, and a row
// with plain or empty text can still be selected and lit.
Ref<TextButton> makeStatusText(const std::string& text)
{
    return Create<TextButton>({
        prop::BackgroundTransparency = 1,
        prop::Text = text,
        prop::Font = Font::Sans,
        prop::FontSize = 24,
        prop::TextColor = WHITE,
    });
}

} // namespace

PlayersPage::PlayersPage(Client& client)
    : SettingsPage(client),
      kit(client.require<Utility>()),
      friends(client.services.get<FriendService>()),
      listTop(kit.choose(LIST_TOP))
{
    constexpr ByScreen<TabLook> TAB{
        .normal = {.width = 150, .iconSize = {44, 37}, .iconPlace = {15, -18}},
        .smallTouch = {.width = 115, .iconSize = {34, 28}, .iconPlace = {10, -14}},
    };
    setTab("PlayersTab", "Players", "PlayersTabIcon", kit.choose(TAB));
    Page->Name = "Players";
    if (kit.IsSmallTouchScreen())
        addGameButtons();

    Displayed.connect(this, &PlayersPage::listPlayers);
    friends.StatusChanged.connect([this](const Ref<Player>& player, FriendStatus) {
        // A player who is not in the list has no row, and the change is passed over; the next
        // display reads the status afresh.
        if (const auto row = std::ranges::find(playerRows, player, &Row::player); row != playerRows.end())
            showFriendship(*row);
    });
}

void PlayersPage::addGameButtons()
{
    const auto place = [this](const StyledButton& styled, double left) {
        Set(styled.label, {prop::Size = {1, 0, 1, -6}, prop::FontSize = 24});
        Set(styled.button, {prop::Position = {0.5, left, 0, 14}, prop::Parent = Page});
    };
    const menu::GameButtons buttons(client, *this, {0, 200, 0, 62});
    if (client.root->AbsoluteSize->X >= WIDTH_FOR_THREE_BUTTONS) {
        place(buttons.reset, -340);
        place(buttons.leave, -100);
        place(buttons.resume, 140);
    } else {
        place(buttons.reset, -220);
        place(buttons.leave, 20);
        // GameButtons makes all three buttons, so the one without room has to be removed. The
        // other two span 440 pixels.
        buttons.resume.button->destroy();
    }
}

void PlayersPage::listPlayers()
{
    auto players = client.world->players->all();
    // Players with equal names keep the order in which they came. The projection returns a
    // reference, so names are not copied for each comparison.
    std::ranges::stable_sort(
        players, {}, [](const Ref<Player>& player) -> auto& { return player->Name.get(); });

    // Rows are reused: going from five players to three destroys the last two, and going back
    // makes two new ones at the end. After both loops there is exactly one row per player.
    for (; playerRows.size() > players.size(); playerRows.pop_back())
        playerRows.back().frame->destroy();
    while (playerRows.size() < players.size())
        playerRows.push_back(makeRow(playerRows.size()));
    for (std::size_t place = 0; place < players.size(); ++place)
        fill(playerRows[place], players[place]);
    // With three players and a top of 20 the page is 20 + 240 - 5 = 255 high; the last row ends at
    // 240, so 15 pixels remain beneath it.
    Page->Size = {1, 0, 0, listTop + ROW_PITCH * static_cast<double>(players.size()) - 5};

    // Must come after the filling, which gives each row its friendControl.
    if (isMenuOpen() && client.input.hasGamepad() && !playerRows.empty())
        client.selection.select(playerRows.front().friendControl);
}

// The row comes back without a player or a friendControl; fill has to run before either is used.
// Its position is fixed here by its place.
PlayersPage::Row PlayersPage::makeRow(std::size_t place) const
{
    const auto avatar = Create<ImageLabel>({
        prop::Name = "Icon",
        prop::Position = {0, 12, 0, 12},
        prop::Size = {0, 36, 0, 36},
        prop::BackgroundTransparency = 1,
        prop::ZIndex = CONTENT_Z_INDEX,
    });
    const auto name = Create<TextLabel>({
        prop::Name = "NameLabel",
        prop::Position = {0, 60, 0.5, 0},
        prop::BackgroundTransparency = 1,
        prop::ZIndex = CONTENT_Z_INDEX,
        prop::Font = Font::Sans,
        prop::FontSize = 24,
        prop::TextColor = WHITE,
        prop::TextAlignX = AlignX::Left,
    });
    const auto frame = Create<ImageLabel>({
        prop::Position = {0, 0, 0, listTop + ROW_PITCH * static_cast<double>(place)},
        prop::Size = {1, 0, 0, ROW_HEIGHT},
        prop::BackgroundTransparency = 1,
        prop::ZIndex = 2,
        prop::Image = "qmrasset://textures/ui/dialog_white.png",
        prop::SliceCenter = {{10, 10}, {10, 10}},
        prop::Parent = Page,
        avatar,
        name,
    });
    frame->PointerEntered.connect([frame] { frame->ImageTransparency = LIT_TRANSPARENCY; });
    frame->PointerLeft.connect([frame] { frame->ImageTransparency = RESTING_TRANSPARENCY; });
    return {.frame = frame, .avatar = avatar, .name = name};
}

void PlayersPage::fill(Row& row, const Ref<Player>& player)
{
    // Set first, because showFriendship reads the player from the row.
    row.player = player;
    row.frame->Name = "PlayerLabel" + player->Name.get();
    // A reused row may still be lit from the last time.
    row.frame->ImageTransparency = RESTING_TRANSPARENCY;
    row.name->Text = player->Name;
    // An id of -5 asks for the picture of id 1, an id of 42 for its own.
    row.avatar->Image = client.services.get<WebApi>().baseUrl() + "Thumbs/Avatar.ashx?x=100&y=100&userId=" +
                        std::to_string(std::max(GUEST_STAND_IN, player->UserId.get()));
    showFriendship(row);
}

// The control draws no selection box: its whole row lights up instead.
void PlayersPage::showFriendship(Row& row)
{
    const auto control = Set(makeFriendControl(row.player), {
                                                                prop::Name = "FriendStatus",
                                                                prop::Position = {1, -198, 0, 7},
                                                                prop::Size = CONTROL_SIZE,
                                                                prop::ZIndex = CONTENT_Z_INDEX,
                                                                prop::SelectionImage = kit.noSelectionImage,
                                                                prop::Parent = row.frame,
                                                            });
    // The handlers hold the frame and not the row, because rows live in a vector and move when it
    // grows.
    control->SelectionGained.connect([frame = row.frame] { frame->ImageTransparency = LIT_TRANSPARENCY; });
    control->SelectionLost.connect([frame = row.frame] { frame->ImageTransparency = RESTING_TRANSPARENCY; });

    // A new row has no old control, and the block is skipped. Otherwise a selection on the old
    // control moves to the new one before the old is destroyed, so a gamepad user keeps their
    // place.
    if (const auto old = std::exchange(row.friendControl, control)) {
        if (client.selection.is(old))
            client.selection.select(control);
        old->destroy();
    }
}

Ref<GuiButton> PlayersPage::makeFriendControl(const Ref<Player>& player)
{
    // No friendship is offered to oneself, to a guest, or by a guest. The empty control still
    // fills the row's slot.
    if (player == client.localPlayer || !canHaveFriends(*player) || !canHaveFriends(*client.localPlayer))
        return makeStatusText("");
    switch (friends.status(*player)) {
    case FriendStatus::Friend: return makeStatusText("Friend");
    case FriendStatus::RequestSent: return makeStatusText("Request Sent");
    // Any other status offers the button.
    default: return makeAddFriendButton(player);
    }
}

// It blanks itself at the first click, and so asks only once.
Ref<GuiButton> PlayersPage::makeAddFriendButton(const Ref<Player>& player)
{
    const auto add = kit.MakeStyledButton("FriendStatus", "Add Friend", CONTROL_SIZE);
    Set(add.label, {prop::Position = {0, 0, 0, 1}, prop::ZIndex = CONTENT_Z_INDEX});
    add.button->Clicked.connect([this, add, player] {
        // The empty text doubles as the mark that the request was sent, so later clicks end here.
        // The button remains until showFriendship replaces it.
        if (add.label->Text->empty())
            return;
        add.button->ImageTransparency = 1;
        add.label->Text = "";
        friends.requestFriendship(player);
    });
    return add.button;
}

} // namespace quelmar
