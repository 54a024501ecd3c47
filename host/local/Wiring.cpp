/*
 * Creates the host's backends and registers them as the services that the platform asks for.
 * backends.add() hands the new backend back for provide(); host code finds it again by its
 * concrete class, others by the service's type. wireServer() has to run before wireClient(),
 * because a client takes some backends from the game instead of making its own. Those are shared
 * between clients, while the ones added to local.backends belong to one client.
 */
#include "local/Wiring.h"

#include "local/LocalAbuseReports.h"
#include "local/LocalAnalytics.h"
#include "local/LocalAssets.h"
#include "local/LocalBuilding.h"
#include "local/LocalBuildingSets.h"
#include "local/LocalCenterDialogs.h"
#include "local/LocalChat.h"
#include "local/LocalCommunity.h"
#include "local/LocalConsolePlatform.h"
#include "local/LocalContent.h"
#include "local/LocalContextActions.h"
#include "local/LocalDialogs.h"
#include "local/LocalKeyboard.h"
#include "local/LocalLoading.h"
#include "local/LocalMarketplace.h"
#include "local/LocalMedia.h"
#include "local/LocalNetwork.h"
#include "local/LocalNotices.h"
#include "local/LocalPersonalServer.h"
#include "local/LocalRanks.h"
#include "local/LocalScreenManager.h"
#include "local/LocalServerAccess.h"
#include "local/LocalShops.h"
#include "local/LocalWeb.h"
#include "local/PlaceManagers.h"
#include "local/ServerMeter.h"
#include "platform/services/ControlModes.h"

namespace quelmar::host {

void wireServer(LocalGame& game)
{
    Backends& backends = game.backends;
    Services& services = game.server.services;
    // The ones added without provide() are reached through game.backends, as the "item" step does
    // with LocalEconomy.
    backends.add<LocalWeb>(game);
    backends.add<LocalEconomy>(game);
    backends.add<LocalDialogs>(game);
    backends.add<LocalAssets>(game);
    backends.add<LocalBuildingSets>(game);
    backends.add<LocalCommunity>(game);
    // The same class serves server and clients; the second argument says for whom, here the server
    // and below a user's id.
    services.provide<WebApi>(backends.add<LocalWebApi>(game, LocalWebApi::THE_SERVER));
    backends.add<PlaceManagers>(game);
    // ScriptProfiler covers enterScript() and leaveScript(); stepServer() and Reported are the
    // meter's own and need the concrete class.
    services.provide<ScriptProfiler>(backends.add<ServerMeter>(game));
    services.provide<PlaceService>(backends.add<LocalPlace>(game));
    services.provide<PlayerRemoval>(backends.add<LocalPlayerRemoval>(game));
    services.provide<LinkToClients>(backends.add<LocalLinkToClients>(game));
}

void wireClient(LocalClient& local)
{
    Backends& backends = local.backends;
    Services& services = local.client.services;
    // The local player has to exist by now: the id is read here, once, and the player is passed
    // again to PlayerRemoval below.
    services.provide<WebApi>(backends.add<LocalWebApi>(local.game, local.client.localPlayer->UserId.get()));
    services.provide<FriendService>(backends.add<LocalFriends>(local));
    // One LocalCommunity, the game's, stands behind both groups and blocks, so clients see one
    // common state.
    services.provide<GroupService>(local.game.backends.get<LocalCommunity>());
    services.provide<BlockService>(local.game.backends.get<LocalCommunity>());
    services.provide<RankService>(backends.add<LocalRanks>(local));
    services.provide<NoticeService>(backends.add<LocalNotices>(local.game));
    services.provide<CenterDialogs>(backends.add<LocalCenterDialogs>());
    services.provide<ChatService>(backends.add<LocalChat>(local));
    services.provide<SpeechService>(backends.add<LocalSpeech>(local.game));
    services.provide<DialogService>(local.game.backends.get<LocalDialogs>());
    services.provide<AbuseReports>(backends.add<LocalAbuseReports>(local.game));
    services.provide<Renderer>(backends.add<LocalRenderer>(local));
    services.provide<ScreenManager>(backends.add<LocalScreenManager>(local));
    services.provide<SoundService>(backends.add<LocalSound>(local.game));
    services.provide<VideoRecorder>(backends.add<LocalVideoRecorder>(local));
    // ControlModes is both the service and its backend: plain lists of names, kept apart for
    // computer and touch.
    services.provide<ControlModes>(backends.add<ControlModes>(ControlModes{
        .computerCamera = {"Default", "Classic", "Follow"},
        .computerMovement = {"Default", "KeyboardMouse", "ClickToMove"},
        .touchCamera = {"Default", "Classic", "Follow"},
        .touchMovement = {"Default", "Thumbstick", "ClickToMove"},
    }));
    wireConsolePlatform(local);
    wireShops(local);
    services.provide<Analytics>(backends.add<LocalAnalytics>(local.game));
    // Kept per client, so a purchase that the "prompt" step fires reaches only those who listen to
    // this client's marketplace.
    services.provide<Marketplace>(backends.add<LocalMarketplace>(local.game));
    services.provide<ContextActions>(backends.add<LocalContextActions>());
    // Session::start() fetches this one by its class to begin loading, so the wiring has to come
    // before it.
    services.provide<LoadingService>(backends.add<LocalLoading>(local));
    services.provide<Keyboard>(backends.add<LocalKeyboard>(local.client));
    services.provide<ServerLog>(backends.add<LocalServerLog>(local));
    services.provide<ServerStatistics>(backends.add<LocalServerStatistics>(local));
    services.provide<ScriptExecution>(backends.add<LocalScriptExecution>(local));
    services.provide<LinkToServer>(backends.add<LocalLinkToServer>(local));
    services.provide<PlayerRemoval>(backends.add<LocalPlayerRemoval>(local.game, local.client.localPlayer));
    services.provide<Joints>(backends.add<LocalJoints>());
    services.provide<JointPreview>(backends.add<LocalJointPreview>());
    services.provide<UndoHistory>(backends.add<LocalUndoHistory>(local.game));
    services.provide<AssetLoader>(local.game.backends.get<LocalAssets>());
    services.provide<BuildingSets>(local.game.backends.get<LocalBuildingSets>());
    services.provide<ContentService>(backends.add<LocalContent>(local.game));
}

} // namespace quelmar::host
