// The client's one set of blocked users and one set of muted users.
#pragma once

#include "Modules/PlayerDropDown/PlayerDropDown.h"

#include <unordered_set>

namespace quelmar::social {

class BlockList final : public BlockingUtility {
public:
    explicit BlockList(Client& client);

    void BlockPlayerAsync(const Ref<Player>& player) override;
    void UnblockPlayerAsync(const Ref<Player>& player) override;
    void MutePlayer(const Ref<Player>& player) override;
    void UnmutePlayer(const Ref<Player>& player) override;

    bool IsPlayerBlockedByUserId(std::int64_t userId) const override { return BlockedList.contains(userId); }
    bool IsPlayerMutedByUserId(std::int64_t userId) const override { return MutedList.contains(userId); }
    Event<std::int64_t, bool>& GetBlockedStatusChangedEvent() override { return BlockStatusChanged; }

private:
    void GetBlockedPlayersAsync();
    bool isOtherUser(const Ref<Player>& player) const;
    bool isOtherUser(std::int64_t userId) const;

    Client& client;
    std::unordered_set<std::int64_t> BlockedList;
    std::unordered_set<std::int64_t> MutedList;
    bool isLoading = false;                                 // the web's list of earlier blocks is on its way
    std::unordered_set<std::int64_t> unblockedWhileLoading; // and these are no longer blocked, whatever it says
    Event<std::int64_t, bool> BlockStatusChanged;
};

} // namespace quelmar::social
