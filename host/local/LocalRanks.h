// Rank changes on a personal server, checked as the server would check them.
#pragma once

#include "local/LocalGame.h"
#include "platform/services/RankService.h"

namespace quelmar::host {

class LocalRanks : public RankService {
public:
    explicit LocalRanks(LocalClient& local) : game(local.game), actor(local.client.localPlayer) {}

    Pending<> promote(const Ref<Player>& player) override { return step(player, levelAbove); }
    Pending<> demote(const Ref<Player>& player) override { return step(player, levelBelow); }

private:
    // Nobody can be made the owner.
    static int levelAbove(int rank)
    {
        using namespace PRIVILEGE_LEVEL;
        return rank < VISITOR ? VISITOR : rank < MEMBER ? MEMBER : std::max(rank, ADMIN);
    }

    static int levelBelow(int rank)
    {
        using namespace PRIVILEGE_LEVEL;
        return rank > ADMIN ? ADMIN : rank > MEMBER ? MEMBER : rank > VISITOR ? VISITOR : BANNED;
    }

    Pending<> step(const Ref<Player>& player, int (*nextLevel)(int))
    {
        return game.answerLater([actor = actor, player, nextLevel] {
            if (mayChangeRank(*actor, *player))
                player->PersonalServerRank = nextLevel(player->PersonalServerRank);
            return Done();
        });
    }

    LocalGame& game;
    Ref<Player> actor;
};

} // namespace quelmar::host
