/*
 * Offers one item for sale and gives the local player a tool that asks to buy it. The item is
 * entered in both the economy and the assets under the same id, which the purchase request uses as
 * well.
 */
#include "games/sample/Sample.h"

#include "local/LocalAssets.h"
#include "local/LocalMarketplace.h"

namespace quelmar::host::sample {
namespace {

constexpr std::int64_t GLIDER_ID = 6002;
constexpr int GEAR_TYPE_ID = 19;

void listGlider(LocalGame& game)
{
    game.backends.get<LocalEconomy>().items[GLIDER_ID] = Record{
        {"Name", "Sky Glider"},        {"AssetTypeId", GEAR_TYPE_ID},
        {"ProductId", GLIDER_ID},      {"Creator", Record{{"Id", LocalGame::CREATOR_ID}}},
        {"IsForSale", true},           {"PriceInDravs", 250},
        {"MinimumMembershipLevel", 0},
    };
    game.backends.get<LocalAssets>().publish(GLIDER_ID, [] {
        return Create<Tool>({prop::Name = "Sky Glider", prop::Tip = "Ride the wind", prop::Icon = "qmrassetid://6002"});
    });
}

} // namespace

void addShop(LocalClient& local)
{
    listGlider(local.game);
    const auto player = local.client.localPlayer;
    const auto purse = Create<Tool>({
        prop::Name = "Shop",
        prop::Tip = "Buy a Sky Glider",
        prop::Icon = "qmrassetid://6001",
        prop::Parent = player->tools(),
    });
    // Connected after the tool has its parent, so that first placement does not count. Later moves
    // do, but only one into the player's present character asks for a purchase. Without the test
    // of `holder`, a tool with no parent would match a player with no character.
    purse->AncestryChanged.connect([&local, player](const Ref<Object>&, const Ref<Object>& holder) {
        if (holder && player->Character == holder) {
            local.backends.get<LocalMarketplace>().PurchaseRequested.fire(
                {.player = player, .id = GLIDER_ID, .equipOnPurchase = true});
        }
    });
}

} // namespace quelmar::host::sample
