/*
 * Plays the part of a console's system for one client: a store with a catalogue, a few system
 * dialogs and a notice for a lost controller. Purchases and catalogue requests are answered later,
 * from the public fields as they stand at that time, so changing a field also affects requests
 * under way. The wiring function adds all this only for console devices.
 */
#include "local/LocalConsolePlatform.h"

#include "local/LocalThumbnails.h"

#include <charconv>

namespace quelmar::host {
namespace {

constexpr std::array CONSOLES{Platform::XboxOne, Platform::Xbox360, Platform::PlayStation4, Platform::PlayStation3,
                              Platform::WiiU};

Ref<TextLabel> makeControllerNotice(const Ref<Object>& root)
{
    // Fills the whole root and lets a fifth of the game show through.
    return Create<TextLabel>({
        prop::Name = "ControllerLostNotice",
        prop::Size = FULL_SIZE,
        prop::BackgroundColor = BLACK,
        prop::BackgroundTransparency = 0.2,
        prop::BorderWidth = 0,
        prop::ZIndex = 10,
        prop::Text = "Reconnect your controller to continue",
        prop::Font = Font::SansBold,
        prop::FontSize = 48,
        prop::TextColor = WHITE,
        prop::Parent = root,
    });
}

} // namespace

void LocalConsolePlatform::shutDownGame()
{
    game.Called.fire("ShutDownGame", {});
    client.gui.VerbInvoked.fire("Exit");
}

void LocalConsolePlatform::showGameInviteDialog()
{
    game.Called.fire("ShowGameInviteDialog", {});
}

Pending<std::int64_t> LocalConsolePlatform::playMyPlaceCreatorId()
{
    return game.answerLater([this] { return placeOwnerId; });
}

Pending<int> LocalConsolePlatform::purchase(const std::string& productId)
{
    game.Called.fire("ConsoleStorePurchase", {productId});
    return game.answerLater([this, productId] {
        // A missing catalogue counts as an empty one, so every product is then refused with the
        // error below.
        const auto entries = catalog.value_or(std::vector<Entry>());
        const auto entry = std::ranges::find(entries, productId, &Entry::ProductId);
        if (!purchaseStatus || entry == entries.end())
            throw Error("The console store cannot sell " + productId);
        // Other statuses are answered as they are, without an event and so without Dravs.
        if (*purchaseStatus == BOUGHT)
            DravsBought.fire(ParseDravsValue(*entry));
        return *purchaseStatus;
    });
}

Pending<std::vector<PlatformCatalogData::Entry>> LocalConsolePlatform::GetCatalogInfoAsync()
{
    return game.answerLater([this] {
        // A missing catalogue is a failure, an empty one a valid answer without entries.
        if (!catalog)
            throw Error("The console store has no catalogue");
        return *catalog;
    });
}

std::int64_t LocalConsolePlatform::ParseDravsValue(const Entry& entry) const
{
    std::int64_t amount = 0;
    // Reading stops at the first character that is no digit: "1000 Dravs" gives 1000. A title that
    // starts with no number leaves the 0 from above.
    std::from_chars(entry.Title.data(), entry.Title.data() + entry.Title.size(), amount);
    return amount;
}

void LocalConsolePlatform::Initialize()
{
    // Only changes are watched. A controller that is missing from the start is noticed at the next
    // such event, or when CheckUserConnected is called directly.
    client.input.GamepadConnected.connect([this] { CheckUserConnected(); });
    client.input.GamepadDisconnected.connect([this] { CheckUserConnected(); });
}

void LocalConsolePlatform::CheckUserConnected()
{
    // The notice itself records whether the loss is already shown, so repeated checks neither
    // stack notices nor destroy one twice.
    const bool isLost = !client.input.isConnected(InputType::Gamepad1);
    if (isLost && !controllerNotice)
        controllerNotice = makeControllerNotice(client.root);
    else if (!isLost && controllerNotice)
        std::exchange(controllerNotice, nullptr)->destroy();
}

void wireConsolePlatform(LocalClient& local)
{
    if (std::ranges::count(CONSOLES, local.client.device.platform) == 0)
        return;
    // One object stands behind three services, so they share its catalogue and notice.
    auto& console = local.backends.add<LocalConsolePlatform>(local);
    local.client.services.provide<ConsolePlatform>(console);
    local.client.services.provide<PlatformCatalogData>(console);
    local.client.services.provide<ControllerStateManager>(console);
    local.client.services.provide<ThumbnailLoader>(local.backends.add<LocalThumbnails>(local.game));
}

} // namespace quelmar::host
