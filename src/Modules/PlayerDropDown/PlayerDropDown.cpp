#include "Modules/PlayerDropDown/PlayerDropDown.h"

namespace quelmar {
namespace {

class AbsentParts : public BlockingUtility, public PlayerPopup {
    void BlockPlayerAsync(const Ref<Player>&) override {}
    void UnblockPlayerAsync(const Ref<Player>&) override {}
    void MutePlayer(const Ref<Player>&) override {}
    void UnmutePlayer(const Ref<Player>&) override {}
    bool IsPlayerBlockedByUserId(std::int64_t) const override { return false; }
    bool IsPlayerMutedByUserId(std::int64_t) const override { return false; }
    Event<std::int64_t, bool>& GetBlockedStatusChangedEvent() override { return changed; }
    Ref<Frame> CreatePopup(const Ref<Player>&) override { return nullptr; }
    void Hide() override { HiddenSignal.fire(); }
    Event<std::int64_t, bool> changed;
};

// Holds the module's place until it is built.
class Absent : public PlayerDropDown {
    PlayerPopup& CreatePlayerDropDown() override { return parts; }
    BlockingUtility& CreateBlockingUtility() override { return parts; }
    AbsentParts parts;
};

} // namespace

std::unique_ptr<PlayerDropDown> PlayerDropDown::build(Client& client)
{
    client.log.warn("There is no module at the path " + std::string(Path));
    return std::make_unique<Absent>();
}

} // namespace quelmar
