// Chat and speech between the clients of one process.
#pragma once

#include "local/LocalGame.h"
#include "platform/services/ChatService.h"
#include "platform/services/SpeechService.h"

namespace quelmar::host {

// On a later frame, brings the line to every client that it is meant for. The sender needs no client.
void deliverChat(LocalGame& game, const ChatMessage& message);

class LocalChat : public ChatService {
public:
    // Prints the number of players to the log.
    static constexpr std::string_view STATISTICS_COMMAND = "!stats";

    explicit LocalChat(LocalClient& local) : game(local.game), client(local.client) {}

    void sendToAll(const std::string& text) override;
    void sendToTeam(const std::string& text) override;
    void whisper(const std::string& text, const Ref<Player>& receiver) override;
    bool runStatisticsCommand(const std::string& text) override;

private:
    LocalGame& game;
    Client& client;
};

class LocalSpeech : public SpeechService {
public:
    explicit LocalSpeech(LocalGame& game) : game(game) {}

    void speak(const Speech& speech) override;

private:
    LocalGame& game;
};

} // namespace quelmar::host
