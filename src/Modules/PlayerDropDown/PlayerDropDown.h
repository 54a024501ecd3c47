// The per-player action pop-up, and the client's one block list and one mute list.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

class BlockingUtility {
public:
    virtual ~BlockingUtility() = default;

    // The list changes at once; the call then waits for the platform.
    virtual void BlockPlayerAsync(const Ref<Player>& player) = 0;
    virtual void UnblockPlayerAsync(const Ref<Player>& player) = 0;
    virtual void MutePlayer(const Ref<Player>& player) = 0;
    virtual void UnmutePlayer(const Ref<Player>& player) = 0;

    virtual bool IsPlayerBlockedByUserId(std::int64_t userId) const = 0;
    virtual bool IsPlayerMutedByUserId(std::int64_t userId) const = 0;
    bool isSilenced(std::int64_t userId) const
    {
        return IsPlayerBlockedByUserId(userId) || IsPlayerMutedByUserId(userId);
    }

    // The user id, and whether that user is now blocked.
    virtual Event<std::int64_t, bool>& GetBlockedStatusChangedEvent() = 0;

    // The blocks of earlier games have come from the web. They are not announced one by one.
    Event<> BlockListArrived;
};

// Shows at most one pop-up at a time.
class PlayerPopup {
public:
    virtual ~PlayerPopup() = default;

    // "PopupFrame", for the caller to parent and place. May wait; null when another call or `Hide` overtook this one.
    virtual Ref<Frame> CreatePopup(const Ref<Player>& player) = 0;
    virtual void Hide() = 0;

    bool HidePopupImmediately = false;
    std::optional<Dim2> PopupFrameOffScreenPosition; // where `Hide` slides the pop-up; else off its parent's right edge
    Event<> HiddenSignal;                            // on every `Hide`
};

class PlayerDropDown {
public:
    static constexpr std::string_view Path = "PlayerDropDown";
    static std::unique_ptr<PlayerDropDown> build(Client& client);

    virtual ~PlayerDropDown() = default;

    // Both live as long as the module.
    virtual PlayerPopup& CreatePlayerDropDown() = 0;
    virtual BlockingUtility& CreateBlockingUtility() = 0;

    Event<> FollowerStatusChanged; // after a successful follow or unfollow
};

} // namespace quelmar
