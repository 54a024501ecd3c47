/*
 * Carries out the commands that the chat bar hands on: the help text, and blocking or muting a
 * player and undoing it. run() picks the method, applyTo() finds the player by name and calls it,
 * and the method looks at the present state before changing it, so that a repeated command just
 * gets an answer. The answers appear as system lines in the chat window.
 */
#include "Modules/Chat/Commands.h"

namespace quelmar::chat {
namespace {

constexpr std::string_view HELP_LINES[]{
    "Help Menu",
    "Chat Commands:",
    "/w [PlayerName] or /whisper [PlayerName] - Whisper Chat",
    "/t or /team - Team Chat",
    "/a or /all - All Chat",
    "/block [PlayerName] - Block communications from Target Player",
    "/unblock [PlayerName] - Restore communications with Target Player",
    "/mute [PlayerName] - Mute in-game communications from Target Player",
    "/unmute [PlayerName] - Restore in-game communications with Target Player",
};

} // namespace

Commands::Commands(Client& client, BlockingUtility& blocking, ChatWindow& window)
    : client(client), blocking(blocking), window(window)
{
}

void Commands::run(const Command& command)
{
    switch (command.action) {
    case Action::Help: return PrintHelp();
    case Action::Block: return applyTo(command.name, "block", &Commands::BlockPlayerAsync);
    case Action::Unblock: return applyTo(command.name, "unblock", &Commands::UnblockPlayerAsync);
    case Action::Mute: return applyTo(command.name, "mute", &Commands::MutePlayer);
    case Action::Unmute: return applyTo(command.name, "unmute", &Commands::UnmutePlayer);
    default: return; // the bar's own
    }
}

void Commands::applyTo(const std::string& name, const std::string& verb, Measure measure)
{
    // The methods use the player without a null check, so they depend on this lookup having
    // succeeded.
    if (const auto player = GetPlayerByName(*client.world->players, name))
        (this->*measure)(player);
    else
        window.AddSystemChatMessage("Cannot " + verb + " " + name + " because they are not in the game.");
}

// Tells the user when not. The lists hold user ids, so another player of the user's own account is the user too.
bool Commands::mayBeSilenced(const Ref<Player>& player, const std::string& verb)
{
    const std::int64_t ownId = client.localPlayer->UserId;
    // Ids count as the same account only when positive. If the user and another player both have
    // id 7, the other counts as the user; if both have -1, the answer is the one for guests.
    const bool isSelf = player == client.localPlayer || (ownId > 0 && player->UserId == ownId);
    if (!isSelf && player->UserId > 0)
        return true;
    window.AddSystemChatMessage("You cannot " + verb + (isSelf ? " yourself." : " guests."));
    return false;
}

void Commands::BlockPlayerAsync(const Ref<Player>& player)
{
    // Comes before the lookup, so the user and guests get their own answer and not one about the
    // list.
    if (!mayBeSilenced(player, "block"))
        return;
    if (blocking.IsPlayerBlockedByUserId(player->UserId))
        return tell(player, "already blocked");
    blocking.BlockPlayerAsync(player);
    tell(player, "now blocked");
}

void Commands::UnblockPlayerAsync(const Ref<Player>& player)
{
    // Needs no mayBeSilenced(): a player who is not on the list is turned away here.
    if (!blocking.IsPlayerBlockedByUserId(player->UserId))
        return tell(player, "not blocked");
    // Answers before the call, so the user does not wait for it to return; BlockPlayerAsync()
    // answers after its call.
    tell(player, "no longer blocked");
    blocking.UnblockPlayerAsync(player);
}

void Commands::MutePlayer(const Ref<Player>& player)
{
    if (!mayBeSilenced(player, "mute"))
        return;
    // A repeated mute ends here, without a second call to the utility.
    if (blocking.IsPlayerMutedByUserId(player->UserId))
        return tell(player, "already muted");
    blocking.MutePlayer(player);
    tell(player, "now muted");
}

void Commands::UnmutePlayer(const Ref<Player>& player)
{
    if (!blocking.IsPlayerMutedByUserId(player->UserId))
        return tell(player, "not muted");
    blocking.UnmutePlayer(player);
    tell(player, "no longer muted");
}

void Commands::PrintHelp()
{
    // The lines are not silent, so they raise the message count and bring a faded window back.
    for (const std::string_view line : HELP_LINES)
        window.AddSystemChatMessage(line);
}

void Commands::tell(const Ref<Player>& player, const std::string& state)
{
    // The state has to complete the sentence, as "now muted" does in "Ann is now muted."
    window.AddSystemChatMessage(player->Name.get() + " is " + state + ".");
}

} // namespace quelmar::chat
