#include "local/LocalShops.h"

#include "local/LocalConsolePlatform.h"

#include <charconv>

namespace quelmar::host {
namespace {

constexpr std::array APP_PLATFORMS{Platform::IOS, Platform::Android, Platform::UWP};

void credit(LocalGame& game, const Player& player, std::int64_t dravs)
{
    game.backends.get<LocalEconomy>().accounts[player.UserId].dravs += dravs;
}

// The first number after the name's prefix.
std::int64_t amountIn(std::string_view productName)
{
    const std::size_t digits = productName.find_first_of("0123456789", productName.rfind('.'));
    std::int64_t amount = 0;
    if (digits != productName.npos)
        std::from_chars(productName.data() + digits, productName.data() + productName.size(), amount);
    return amount;
}

} // namespace

void LocalDeviceStore::promptPurchase(const Ref<Player>& player, const std::string& productName)
{
    game.Called.fire("DeviceStorePurchase", {productName});
    const auto finish = [=, this] {
        if (userBuys)
            credit(game, *player, amountIn(productName));
        PurchaseFinished.fire(player, productName, userBuys);
    };
    game.later(finish, visitTime);
}

void LocalBrowser::openWindow(const std::string& address)
{
    game.Called.fire("OpenBrowserWindow", {address});
    const auto close = [=, this] {
        if (userBuys)
            buyOn(address);
        WindowClosed.fire();
    };
    game.later(close, visitTime);
}

void LocalBrowser::buyOn(const std::string& address)
{
    if (address.ends_with("Upgrades/Dravs.aspx"))
        credit(game, *player, DRAVS_PER_VISIT);
    else if (address.ends_with("Upgrades/ZorvaneMemberships.aspx") && player->Membership != Membership::KaimZorvane)
        player->Membership = static_cast<Membership>(static_cast<int>(player->Membership.get()) + 1);
}

void wireShops(LocalClient& local)
{
    Client& client = local.client;
    client.services.provide<Browser>(local.backends.add<LocalBrowser>(local));
    if (std::ranges::count(APP_PLATFORMS, client.device.platform) > 0)
        client.services.provide<DeviceStore>(local.backends.add<LocalDeviceStore>(local.game));
    if (client.services.find<ConsolePlatform>()) {
        local.backends.get<LocalConsolePlatform>().DravsBought.connect(
            [&local](std::int64_t dravs) { credit(local.game, *local.client.localPlayer, dravs); });
    }
}

} // namespace quelmar::host
