/*
 * Finds and sells Dravs packages through the store of the device or console, and opens web pages
 * for what is sold there. getDravsProductToBuyItem lists the packages for the platform and picks
 * one, whose product name then goes to buyPackage. Xbox One takes its packages from a catalog
 * service, while the other platforms build product names from fixed amounts. Purchases and page
 * visits hold up the caller until the user is done.
 */
#include "CoreScripts/PurchasePromptScript2/Shops.h"

#include "CoreScripts/PurchasePromptScript2/Requests.h"
#include "platform/services/Browser.h"
#include "platform/services/ConsolePlatform.h"
#include "platform/services/DeviceStore.h"

namespace quelmar::purchase {
namespace {

constexpr std::array NATIVE_PLATFORMS{Platform::XboxOne, Platform::IOS, Platform::Android, Platform::UWP};
// Each amount becomes part of a product name, so it must match a product that the store has.
constexpr std::array ZV_DRAVS_PRODUCTS{90, 180, 270, 360, 450, 1000, 2750};
constexpr std::array NON_ZV_DRAVS_PRODUCTS{80, 160, 240, 320, 400, 800, 2000};

std::vector<DravsPackage> devicePackages(Client& client)
{
    const bool isMember = client.localPlayer->Membership != Membership::None;
    const auto prefixes = client.services.get<DeviceStore>().productPrefixes();
    std::vector<DravsPackage> packages;
    for (const int amount : isMember ? ZV_DRAVS_PRODUCTS : NON_ZV_DRAVS_PRODUCTS) {
        const std::string digits = std::to_string(amount);
        // A member's 90 gives the iOS prefix and "90DravsZV"; elsewhere it gives the other prefix
        // and "dravs90zv". A non-member's name has no ending outside iOS.
        const std::string name = client.device.platform == Platform::IOS
                                     ? prefixes.ios + digits + (isMember ? "DravsZV" : "DravsNonZV")
                                     : prefixes.androidAndUwp + "dravs" + digits + (isMember ? "zv" : "");
        packages.push_back({name, static_cast<double>(amount)});
    }
    return packages;
}

std::vector<DravsPackage> consolePackages(Client& client)
{
    std::vector<DravsPackage> packages;
    auto* catalog = client.services.find<PlatformCatalogData>();
    // A missing catalog or a failed fetch leaves the list empty, which the caller treats as no
    // fitting package.
    if (const auto entries = catalog ? catalog->GetCatalogInfoAsync().tryAwait() : std::nullopt) {
        for (const auto& entry : *entries)
            packages.push_back({entry.ProductId, static_cast<double>(catalog->ParseDravsValue(entry))});
    }
    return packages;
}

bool buyOnConsole(Client& client, const std::string& productName)
{
    auto* console = client.services.find<ConsolePlatform>();
    // No console service, or any result other than BOUGHT, counts as not bought.
    return console && console->purchase(productName).tryAwait() == ConsolePlatform::BOUGHT;
}

// Only the first result for this buyer and this product counts.
bool buyOnDevice(Client& client, const std::string& productName)
{
    auto& store = client.services.get<DeviceStore>();
    const Pending<bool> result;
    Connections listening;
    // Connected before the store is prompted, so that even an immediate result is heard.
    listening += store.PurchaseFinished.connect(
        [&client, productName, result](const Ref<Player>& buyer, const std::string& product, bool bought) {
            if (buyer == client.localPlayer && product == productName)
                result.resolve(bought);
        });
    store.promptPurchase(client.localPlayer, productName);
    return result.await();
}

} // namespace

bool IsNativePurchasing(const Device& device)
{
    return std::ranges::count(NATIVE_PLATFORMS, device.platform) > 0;
}

std::optional<DravsPackage> getDravsProductToBuyItem(Client& client, double needed)
{
    auto packages = client.device.platform == Platform::XboxOne ? consolePackages(client) : devicePackages(client);
    // A package that equals the need stays in. A member who needs 200 loses 90 and 180 and is
    // offered 270; above 2750 nothing is left.
    std::erase_if(packages, [needed](const DravsPackage& package) { return package.amount < needed; });
    // Must come before min, which may not be given an empty range.
    if (packages.empty())
        return std::nullopt;
    return std::ranges::min(packages, {}, &DravsPackage::amount);
}

bool buyPackage(Client& client, const std::string& productName)
{
    return client.device.platform == Platform::XboxOne ? buyOnConsole(client, productName)
                                                       : buyOnDevice(client, productName);
}

void visitPage(Client& client, std::string_view page)
{
    auto& browser = client.services.get<Browser>();
    const Pending<> closed;
    Connections listening;
    // Listens before the window opens, so that its closing cannot be missed.
    listening += browser.WindowClosed.connect([closed] { closed.resolve({}); });
    // The page is joined on without a separator, so the slash between them must come from the base
    // address.
    browser.openWindow(siteBaseUrl(client) + std::string(page));
    closed.await();
}

} // namespace quelmar::purchase
