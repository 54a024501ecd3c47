/*
 * Shows the dark cover and a hidden error banner under one root, then lets two tasks compete to
 * take the cover down. One waits for the first content and then for a sign that the game is ready;
 * the other waits for a removal request. Both end in handleRemoveDefaultLoadingGui, where
 * destroyedLoadingGui lets the first caller through. The banner stays under the root after that,
 * so a later error can still appear.
 */
#include "LoadingScript/LoadingScript.h"

#include "LoadingScript/Cover.h"
#include "LoadingScript/Elements.h"
#include "platform/services/ConsolePlatform.h"
#include "platform/services/ContentService.h"
#include "platform/services/LoadingService.h"

namespace quelmar::loading {
namespace {

constexpr const char* CANCEL_ACTION = "CancelGameLoad";
constexpr Seconds OWN_SCREEN_GRACE = 5; // for a game's own loading screen to come up
constexpr int BANNER_Z_INDEX = 8;
constexpr double TEN_FOOT_BANNER_HEIGHT = 144;

class DefaultScreen {
public:
    explicit DefaultScreen(Client& client);

private:
    void LoadAssets();
    void createTenfootCancelGui();
    void coverInset(const List& inset);
    void onErrorChanged(const std::string& message);
    void giveBannerTenFootLook();
    void handleFinishedReplicating();
    void handleRemoveDefaultLoadingGui();

    Client& client;
    LoadingService& loading;
    const bool isTenFootInterface;
    const bool useGameLoadedToWait;
    // Members are built in the order of declaration: the cover needs isTenFootInterface, and the
    // root below needs the cover's frame and the banner.
    Cover cover;
    const Ref<TextLabel> errorText = makeText("ErrorText", BANNER_Z_INDEX, Font::SansBold, 14);
    const Ref<Frame> banner = makeErrorFrame(BANNER_Z_INDEX, errorText);
    const Ref<ScreenGui> root = Create<ScreenGui>({prop::Name = "QuelmarLoadingGui", cover.frame, banner});
    // Set before the fade begins; it also ends the polling loop in handleFinishedReplicating.
    bool destroyedLoadingGui = false;
};

DefaultScreen::DefaultScreen(Client& client)
    : client(client),
      loading(client.services.get<LoadingService>()),
      isTenFootInterface(loading.isTelevision()),
      useGameLoadedToWait(client.flags.isOn("UseGameLoadedInLoadingScript")),
      cover(client, isTenFootInterface)
{
    // Runs as a task because askForPlaceInfo waits twice, for the place's id and for the
    // marketplace, while the constructor still has handlers to connect.
    client.tasks.spawn([this] { LoadAssets(); });
    root->Parent = client.screen.coreGui;
    if (isTenFootInterface)
        createTenfootCancelGui();
    Create<BindableEvent>({prop::Name = "GuiInsetChanged", prop::Parent = client.root})
        ->Fired.connect(this, &DefaultScreen::coverInset);

    loading.ErrorMessage.onChange(this, &DefaultScreen::onErrorChanged);
    loading.UiMessage.connect([this](UiMessageType type, const std::string& text) {
        if (type == UiMessageType::Info)
            cover.showMessage(text);
    });
    // The handler above hears later changes, so an error that is already there has to be shown
    // here.
    showError(*banner, *errorText, loading.ErrorMessage);

    client.tasks.spawn([this] {
        waitUntilTrue(loading.FirstContentArrived);
        handleFinishedReplicating();
    });
    client.tasks.start([this] {
        waitUntilTrue(loading.RemovalRequested);
        handleRemoveDefaultLoadingGui();
    });
}

void DefaultScreen::LoadAssets()
{
    try {
        cover.showPlace(askForPlaceInfo(client));
    } catch (const Error& error) {
        // The names are optional: on an error the cover simply goes on without them.
        client.log.print(std::string("LoadingScript->InfoProvider:LoadAssets: ") + error.what());
    }
}

void DefaultScreen::createTenfootCancelGui()
{
    // The icon ends 32 pixels from the right edge (-115 + 83 = -32). The text has no size and is
    // aligned right, so it runs leftwards from -131, 16 pixels before the icon.
    const auto icon = Create<ImageLabel>({
        prop::Name = "CancelLabel",
        prop::Position = {1, -115, 0, 32},
        prop::Size = {0, 83, 0, 83},
        prop::BackgroundTransparency = 1,
        prop::Image = "qmrasset://textures/ui/Shell/ButtonIcons/BButton.png",
        prop::Parent = cover.frame,
    });
    const auto text = makeText("CancelText", 1, Font::Legacy, 36, {prop::Text = "Cancel", prop::Parent = cover.frame});
    Set(text, {prop::Position = {1, -131, 0, 64}, prop::Size = Dim2(), prop::TextAlignX = AlignX::Right});

    auto* console = client.services.find<ConsolePlatform>();
    if (!console || loading.FirstContentArrived)
        return;
    // A whole press cancels: an action hears the release only of a press that it heard.
    client.actions.bind(CANCEL_ACTION, {Key::PadB}, [=, this](const Input& input) {
        if (input.state != InputState::End)
            return;
        icon->destroy();
        // With the icon gone, the text moves to the icon's old right edge at -32.
        Set(text, {prop::Text = "Canceling...", prop::Position = {1, -32, 0, 64}});
        client.actions.unbind(CANCEL_ACTION);
        console->shutDownGame();
    });
}

void DefaultScreen::coverInset(const List& inset)
{
    // Entries 0 and 1 push the left and top edges outwards, 2 and 3 the right and bottom ones.
    // With 0, 36, 0, 0 the cover starts at -36 and is 36 pixels taller, so its bottom stays in
    // place. An entry that is not a number counts as 0.
    const auto edge = [&](std::size_t index) { return argument(inset, index).number().value_or(0); };
    cover.frame->Position = {0, -edge(0), 0, -edge(1)};
    cover.frame->Size = {1, edge(0) + edge(2), 1, edge(1) + edge(3)};
}

void DefaultScreen::onErrorChanged(const std::string& message)
{
    showError(*banner, *errorText, message);
    if (message.empty())
        return;
    if (isTenFootInterface)
        giveBannerTenFootLook();
    cover.revealCloseButton();
}

void DefaultScreen::giveBannerTenFootLook()
{
    // The icon made below doubles as the mark that this look is in place, so a second error adds
    // no second icon.
    if (banner->findChildOfClass<ImageLabel>())
        return;
    Set(errorText, {prop::Position = {0.3, 0, 0, 0}, prop::Size = {0.4, 0, 0, TEN_FOOT_BANNER_HEIGHT}});
    errorText->FontSize = 36;
    Set(banner, {prop::Position = Dim2(), prop::Size = {1, 0, 0, TEN_FOOT_BANNER_HEIGHT}});
    Set(banner, {prop::BackgroundColor = BLACK, prop::BackgroundTransparency = 0.5});
    Create<ImageLabel>({
        prop::Position = {0.228125, 0, 0, 32},
        prop::Size = {0, 96, 0, 79},
        prop::BackgroundTransparency = 1,
        prop::ZIndex = BANNER_Z_INDEX + 1,
        prop::Image = "qmrasset://textures/ui/ErrorIconSmall.png",
        prop::Parent = banner,
    });
}

// Chooses the sign of readiness: a fixed grace when there is first content, otherwise GameLoaded
// or an empty request queue, depending on the flag.
void DefaultScreen::handleFinishedReplicating()
{
    if (loading.hasFirstContent()) {
        client.tasks.wait(OWN_SCREEN_GRACE);
    } else if (useGameLoadedToWait) {
        waitUntilTrue(loading.GameLoaded);
    } else {
        // Asks again after each wait, and stops early once the other task has begun the removal.
        while (client.services.get<ContentService>().requestQueueSize() > 0 && !destroyedLoadingGui)
            client.tasks.wait();
    }
    handleRemoveDefaultLoadingGui();
}

void DefaultScreen::handleRemoveDefaultLoadingGui()
{
    // Sets the flag and reads its old value in one step. The fade below waits, so a flag set after
    // it would let the second task in meanwhile.
    if (std::exchange(destroyedLoadingGui, true))
        return;
    client.actions.unbind(CANCEL_ACTION);
    // The root began with just the banner and the cover, so whatever goes here was added later.
    // The cover is still needed for the fade.
    for (const auto& child : root->children()) {
        if (child != banner && child != cover.frame)
            child->destroy();
    }
    cover.fadeAndDestroyBlackFrame();
}

} // namespace
} // namespace quelmar::loading

namespace quelmar {

void runLoadingScript(Client& client, Script& script)
{
    // The handlers and tasks hold a bare this pointer, so the screen has to outlive them; the
    // script keeps it.
    script.keep<loading::DefaultScreen>(client);
}

} // namespace quelmar
