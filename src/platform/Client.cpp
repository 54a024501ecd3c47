/*
 * Builds the client's GUI root and runs its frames. Within a frame, tasks and input go first, then
 * `Stepped` and the render steps, and `screen.step` follows them so that it works on what they
 * changed.
 */
#include "platform/Client.h"

namespace quelmar {
namespace {

// Serves as the size and, negated, as the offset from the bottom, so the control's lower edge
// meets its parent's.
constexpr Vec2 CORNER_CONTROL_SIZE{130, 46};

Ref<ScreenGui> makeRoot()
{
    return Create<ScreenGui>({
        prop::Name = "QuelmarGui",
        Create<Frame>({
            prop::Name = "ControlFrame",
            prop::Size = FULL_SIZE,
            prop::BackgroundTransparency = 1,
            Create<Frame>({
                prop::Name = "BottomLeftControl",
                prop::Position = {0, 0, 1, -CORNER_CONTROL_SIZE.Y},
                prop::Size = Dim2::pixels(CORNER_CONTROL_SIZE),
                prop::BackgroundTransparency = 1,
            }),
        }),
    });
}

} // namespace

// Members are built in the order of their declaration in the class, not of this list: `camera`
// must stay before `screen`, and `root` before `modules`.
Client::Client(PeerSetup peerSetup, const ClientSetup& setup)
    : Peer(std::move(peerSetup)),
      localPlayer(setup.localPlayer),
      device(setup.device),
      settings(Create<UserSettings>()),
      camera(Create<Camera>()),
      screen(tasks, setup.fonts, *camera),
      root(makeRoot()),
      modules(Create<Folder>({prop::Name = "Modules", prop::Parent = root}))
{
    screen.resize(setup.windowSize);
    root->Parent = screen.coreGui;
    screen.playerGui->Parent = localPlayer;
    selection.Changed.connect([this] { screen.highlight(selection.selected()); });
}

Client::~Client()
{
    // Called here because the members are still alive; by the time the base destructor runs they
    // are gone.
    shutDown();
    selection.clear();
    camera->destroy();
}

void Client::step(std::chrono::nanoseconds elapsed)
{
    // Converts to fractional seconds: 16,000,000 nanoseconds become 0.016.
    const Seconds seconds = std::chrono::duration<Seconds>(elapsed).count();
    tasks.advance(elapsed);
    router.step();
    Stepped.fire(seconds);
    renderSteps.run();
    screen.step();
    RenderStepped.fire(seconds);
    tasks.runSpawned();
}

} // namespace quelmar
