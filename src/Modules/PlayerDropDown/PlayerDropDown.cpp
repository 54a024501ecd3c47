#include "Modules/PlayerDropDown/PlayerDropDown.h"

#include "Modules/PlayerDropDown/ActionPopup.h"
#include "Modules/PlayerDropDown/BlockList.h"
#include "Modules/Settings/SettingsHub/SettingsHub.h"

namespace quelmar {
namespace {

class DropDownModule final : public PlayerDropDown {
public:
    explicit DropDownModule(Client& client) : client(client), actions(client, FollowerStatusChanged), blockList(client)
    {
        // For "Report Abuse". In a task of its own, since building the menu waits for this module's users.
        client.tasks.spawn([&client] { client.require<SettingsHub>(); });
    }

    PlayerPopup& CreatePlayerDropDown() override
    {
        return *popups.emplace_back(std::make_unique<social::ActionPopup>(client, actions, blockList));
    }

    BlockingUtility& CreateBlockingUtility() override { return blockList; }

private:
    Client& client;
    social::SocialActions actions;
    social::BlockList blockList;
    std::vector<std::unique_ptr<PlayerPopup>> popups;
};

} // namespace

std::unique_ptr<PlayerDropDown> PlayerDropDown::build(Client& client)
{
    return std::make_unique<DropDownModule>(client);
}

} // namespace quelmar
