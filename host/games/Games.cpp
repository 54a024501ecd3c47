/*
 * Holds the playable games in one constant table, where a row joins a name to its flags, set-up
 * function and loading time. allGames returns a view of the table, which stays valid for the whole
 * run since the table is static.
 */
#include "games/Games.h"

#include "games/building/Build.h"
#include "games/sample/Sample.h"
#include "games/widgets/Gallery.h"

namespace quelmar::host {
namespace {

// What a live game has on.
constexpr std::string_view CURRENT_FLAGS[]{
    "UseInGameTopBar",
    "CoreScriptBubbleChat",
    "UserServerFollowers",
    "UseUserListMenu",
    "AllowHideHudShortcut",
    "EnableClientFollowers",
    "SetCoreSendNotifications",
    "SetCoreDisableNotifications",
    "PlayerDropDownEnabled",
    "SetCoreMoveChat",
    "SetCoreDisableChatBar",
    "FilteringEnabledDialogFix",
    "GoodbyeChoiceActiveProperty",
    "EnableSetCoreTopbarEnabled",
    "MobileToggleChatVisibleIcon",
    "UseGameLoadedInLoadingScript",
    "NewInGameDevConsole",
    "ConsoleCodeExecutionEnabled",
    "UseNewSubdomainsInCoreScripts",
    "DataFarmUsesHttps",
};

// A new first row would change the default game. Rows without a fourth value keep a loading time
// of 0.
constexpr Game GAMES[]{
    {"sample", CURRENT_FLAGS, sample::setUp, 1.5},
    {"empty", {}, [](LocalClient&) {}},
    {"widgets", {}, gallery::setUp},
    {"build", CURRENT_FLAGS, building::setUp},
};

} // namespace

std::span<const Game> allGames()
{
    return GAMES;
}

} // namespace quelmar::host
