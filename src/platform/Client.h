// One player's side of the game: everything that a client component stands on.
#pragma once

#include "platform/CoreSettings.h"
#include "platform/UserSettings.h"
#include "platform/gui/Screen.h"
#include "platform/input/CoreActions.h"
#include "platform/input/InputRouter.h"
#include "platform/input/InputService.h"
#include "platform/runtime/Peer.h"
#include "platform/runtime/RenderSteps.h"
#include "platform/scene/Camera.h"
#include "platform/scene/World.h"

namespace quelmar {

// What the interface and the engine tell each other about the GUI as a whole.
struct GuiService {
    Property<bool> MenuIsOpen;
    Event<> BackPressed;            // the device's back button, which the engine passes to `router.backButton`
    Event<std::string> VerbInvoked; // for the engine: a button with that verb was clicked
};

struct ClientSetup {
    Ref<Player> localPlayer;
    Device device;
    Vec2 windowSize;
    TextService& fonts;
};

// The local player, the camera and the core GUI root exist from the start, so no script has to wait for them.
class Client : public Peer {
public:
    Client(PeerSetup peerSetup, const ClientSetup& setup);
    ~Client() override;

    const Ref<Player> localPlayer;
    const Device device;
    const Ref<UserSettings> settings;
    const Ref<Camera> camera;
    Screen screen;

    // "QuelmarGui", which holds "ControlFrame" and the folder "Modules".
    const Ref<ScreenGui> root;

    GuiService gui;
    CoreSwitches switches;
    CoreHooks hooks{log};
    InputService input;
    Selection selection;
    CoreActions actions;
    InputRouter router{*this};
    RenderSteps renderSteps;

    // Once a frame, with the time since the last: the simulation's step, then the last thing before drawing.
    Event<Seconds> Stepped;
    Event<Seconds> RenderStepped;

    // The one instance of a module, built on the first request. `T` has a constant `Path`, and either a constructor
    // or, when it is an abstract face, a static `build` that takes the client. May wait.
    template <class T>
    T& require()
    {
        return *static_cast<T*>(requireModule(T::Path, modules, [this]() -> Ref<T> {
            if constexpr (std::is_abstract_v<T>)
                return T::build(*this);
            else
                return std::make_shared<T>(*this);
        }));
    }

    // The module's instance once some request has built it, else null. Builds nothing and never waits.
    template <class T>
    T* findModule() const
    {
        return static_cast<T*>(builtModule(T::Path));
    }

    Ref<TextBox> focusedTextBox() const { return screen.stage.focusedBox; }

    // Runs one frame. The engine then draws `screen.drawList()`.
    void step(std::chrono::nanoseconds elapsed);

    Ref<StageLink> stageLink() const override { return screen.link; }

private:
    const Ref<Folder> modules;
};

} // namespace quelmar
