/*
 * Repeats a fixed conversation from a server script. The script walks through a table of remarks,
 * waits before each and delivers it in the name of a player found by name. The players are added
 * elsewhere, and the chatter does not depend on their presence.
 */
#include "games/sample/Sample.h"
#include "local/LocalChat.h"

namespace quelmar::host::sample {
namespace {

struct Remark {
    Seconds pause; // before it
    std::string_view speaker;
    ChatType type; // a whisper goes to the local player
    const char* text;
};

// The pauses add up to 48.5 seconds; with BREAK, a remark comes round again after about 68.5.
constexpr Remark REMARKS[]{
    {2, "Bob", ChatType::All, "Good luck, Foxes!"},
    {2.5, "Cleo", ChatType::Team, "I'll go left."},
    {4, "Bob", ChatType::All, "Who has the rope?"},
    {5, "Cleo", ChatType::Whisper, "Ask the keeper."},
    {11, "Dmitri", ChatType::All, "That was close!"},
    {5, "Cleo", ChatType::All, "Nice catch"},
    {10, "Bob", ChatType::All, "One more round?"},
    {9, "Cleo", ChatType::Team, "Stay together!"},
};

constexpr Seconds BREAK = 20;

void keepChatting(LocalGame& game, const Ref<Player>& listener)
{
    // Has no end of its own; the waits are what let other tasks run.
    while (true) {
        for (const Remark& remark : REMARKS) {
            game.server.tasks.wait(remark.pause);
            const auto receiver = remark.type == ChatType::Whisper ? listener : nullptr;
            // Looked up anew for every remark, so a speaker who is absent is passed over while the
            // rhythm stays the same.
            if (const auto speaker = game.world->players->findChild<Player>(remark.speaker))
                deliverChat(game, {remark.type, speaker, remark.text, receiver});
        }
        game.server.tasks.wait(BREAK);
    }
}

} // namespace

void addChatter(LocalClient& local)
{
    Server& server = local.game.server;
    server.runScript(
        "Chatter", server.scriptFolder,
        [&game = local.game, listener = local.client.localPlayer](Script&) { keepChatting(game, listener); });
}

} // namespace quelmar::host::sample
