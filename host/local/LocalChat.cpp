/*
 * Carries chat lines and speech to the clients of the game as jobs for later. A chat line is
 * checked against each client's player, while speech goes to every client. Both jobs ask for the
 * clients when they run, so one that joined in the meantime is served too.
 */
#include "local/LocalChat.h"

namespace quelmar::host {
namespace {

bool areTeammates(const Player& a, const Player& b)
{
    // Neutral players have no teammates, even where their colours match.
    return !a.Neutral && !b.Neutral && a.TeamColor == b.TeamColor;
}

bool isMeantFor(const ChatMessage& message, const Ref<Player>& listener)
{
    // Senders see their own lines of every type, so a whisper shows at both ends.
    if (message.type == ChatType::All || listener == message.sender)
        return true;
    // A team line needs a sender, since it is dereferenced here.
    return message.type == ChatType::Team ? areTeammates(*message.sender, *listener) : listener == message.receiver;
}

} // namespace

void deliverChat(LocalGame& game, const ChatMessage& message)
{
    game.later([&game, message] {
        for (LocalClient* local : game.clients()) {
            if (isMeantFor(message, local->client.localPlayer))
                local->client.services.get<ChatService>().PlayerChatted.fire(message);
        }
    });
}

void LocalChat::sendToAll(const std::string& text)
{
    deliverChat(game, {ChatType::All, client.localPlayer, text});
}

void LocalChat::sendToTeam(const std::string& text)
{
    deliverChat(game, {ChatType::Team, client.localPlayer, text});
}

void LocalChat::whisper(const std::string& text, const Ref<Player>& receiver)
{
    deliverChat(game, {ChatType::Whisper, client.localPlayer, text, receiver});
}

bool LocalChat::runStatisticsCommand(const std::string& text)
{
    // Only the exact text counts: "!stats now" gives false and prints nothing.
    if (text != STATISTICS_COMMAND)
        return false;
    client.log.info("Players in the game: " + std::to_string(game.world->players->all().size()));
    return true;
}

void LocalSpeech::speak(const Speech& speech)
{
    game.later([&game = game, speech] {
        for (LocalClient* local : game.clients())
            local->client.services.get<SpeechService>().Spoken.fire(speech);
    });
}

} // namespace quelmar::host
