// Changing another player's rank on a personal server.
#pragma once

#include "platform/runtime/Pending.h"
#include "platform/scene/Players.h"

namespace quelmar {

// The scale of a player's `PersonalServerRank`.
namespace PRIVILEGE_LEVEL {
inline constexpr int BANNED = 0;
inline constexpr int VISITOR = 10;
inline constexpr int MEMBER = 128;
inline constexpr int ADMIN = 240;
inline constexpr int OWNER = 255;
} // namespace PRIVILEGE_LEVEL

inline bool mayChangeRank(const Player& actor, const Player& target)
{
    return actor.PersonalServerRank >= PRIVILEGE_LEVEL::ADMIN && actor.PersonalServerRank > target.PersonalServerRank;
}

// Each call moves the player by one level, and is answered once the new rank can be read. A step that the local
// player has no right to changes nothing.
class RankService {
public:
    virtual ~RankService() = default;

    virtual Pending<> promote(const Ref<Player>& player) = 0;
    virtual Pending<> demote(const Ref<Player>& player) = 0;
};

} // namespace quelmar
