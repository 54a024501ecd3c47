// Carries out the help, block and mute commands, and answers them in the chat window.
#pragma once

#include "Modules/Chat/ChatWindow.h"
#include "Modules/Chat/TextRules.h"

namespace quelmar::chat {

class Commands {
public:
    Commands(Client& client, BlockingUtility& blocking, ChatWindow& window);

    // Blocking and unblocking wait for the platform.
    void run(const Command& command);

private:
    using Measure = void (Commands::*)(const Ref<Player>&);

    void applyTo(const std::string& name, const std::string& verb, Measure measure);
    bool mayBeSilenced(const Ref<Player>& player, const std::string& verb);
    void BlockPlayerAsync(const Ref<Player>& player);
    void UnblockPlayerAsync(const Ref<Player>& player);
    void MutePlayer(const Ref<Player>& player);
    void UnmutePlayer(const Ref<Player>& player);
    void PrintHelp();
    void tell(const Ref<Player>& player, const std::string& state);

    Client& client;
    BlockingUtility& blocking;
    ChatWindow& window;
};

} // namespace quelmar::chat
