// The lines that players type to each other.
#pragma once

#include "platform/scene/Players.h"

namespace quelmar {

enum class ChatType { All, Team, Whisper };

struct ChatMessage {
    ChatType type = ChatType::All;
    Ref<Player> sender;
    std::string text;     // any bytes
    Ref<Player> receiver; // of a whisper
};

class ChatService {
public:
    virtual ~ChatService() = default;

    // Each sends as the local player, and does not tell whether the line got through.
    virtual void sendToAll(const std::string& text) = 0;
    virtual void sendToTeam(const std::string& text) = 0;
    virtual void whisper(const std::string& text, const Ref<Player>& receiver) = 0;

    // Acts on a text that the local player typed if it is a statistics command, and tells whether it was one.
    virtual bool runStatisticsCommand(const std::string& text) = 0;

    // Every line that is meant for this client, the local player's own included.
    Event<ChatMessage> PlayerChatted;
};

} // namespace quelmar
