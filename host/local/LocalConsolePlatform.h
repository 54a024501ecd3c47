// A game console's system: its store, its dialogs and its watch on the controller.
#pragma once

#include "local/LocalGame.h"
#include "platform/services/ConsolePlatform.h"

namespace quelmar::host {

class LocalConsolePlatform : public ConsolePlatform, public PlatformCatalogData, public ControllerStateManager {
public:
    explicit LocalConsolePlatform(LocalClient& local) : game(local.game), client(local.client) {}

    // Leaves the game, as the verb "Exit" does.
    void shutDownGame() override;
    void showGameInviteDialog() override;
    void setBlurIntensity(double intensity) override { blurIntensity = intensity; }
    Pending<std::int64_t> playMyPlaceCreatorId() override;
    Pending<int> purchase(const std::string& productId) override;

    Pending<std::vector<Entry>> GetCatalogInfoAsync() override;
    std::int64_t ParseDravsValue(const Entry& entry) const override;

    void Initialize() override;
    void CheckUserConnected() override;

    double blurIntensity = 0;
    std::int64_t placeOwnerId = 0;

    // Without a value, the call that asks for it fails. A title starts with the package's amount.
    std::optional<int> purchaseStatus = BOUGHT;
    std::optional<std::vector<Entry>> catalog{{
        {"dravs-400", "400 Dravs"},
        {"dravs-1000", "1000 Dravs"},
        {"dravs-2500", "2500 Dravs"},
        {"dravs-10000", "10000 Dravs"},
    }};

    Event<std::int64_t> DravsBought; // for whoever keeps the user's balance; fires before the purchase is answered

private:
    LocalGame& game;
    Client& client;
    Ref<TextLabel> controllerNotice;
};

// Provides the console's services where the client's device is one.
void wireConsolePlatform(LocalClient& local);

} // namespace quelmar::host
