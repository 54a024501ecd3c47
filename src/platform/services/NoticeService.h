// What the platform has to tell or ask the local user.
#pragma once

#include "platform/runtime/Event.h"

#include <cstdint>
#include <string>

namespace quelmar {

struct PointsAward {
    std::int64_t userId = 0;
    std::int64_t points = 0; // below 0 when points were taken away
};

struct BadgeAward {
    std::int64_t userId = 0;
    std::string message;
};

struct Confirmation {
    std::string message;
    std::string acceptText;
    std::string declineText;
};

class NoticeService {
public:
    virtual ~NoticeService() = default;

    // Tells the server how the oldest open confirmation was closed.
    virtual void answerConfirmation(bool accepted) = 0;

    // For any user in the game.
    Event<PointsAward> PointsAwarded;
    Event<BadgeAward> BadgeAwarded;

    // The engine's own notice: its title and its text.
    Event<std::string, std::string> CoreNotice;

    // The marketplace wants the user's consent. The client takes such requests for as long as this has a handler.
    Event<Confirmation> ConfirmationRequested;
};

} // namespace quelmar
