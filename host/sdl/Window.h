// The real window: it shows a client's view and passes the user's input on.
#pragma once

#include "local/steps/StepReader.h"
#include "sdl/Gamepads.h"
#include "sdl/View.h"

struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_Window;
struct SDL_WindowEvent;

namespace quelmar::host {

class Window : public Display {
public:
    // Raises an error when there is no display.
    Window(Client& client, Fonts& fonts);

    void resize(Vec2 size) override;
    void saveScreenshot(const std::string& file) override { view.saveScreenshot(file); }

    // Hands what has happened since the last call to the client. False once the user has closed the window.
    bool pollEvents();

    // Follows the client's settings, and draws if anything has changed.
    void present();

private:
    struct Library {
        Library();
        ~Library();
    };

    void handle(const SDL_Event& event);
    void onWindowEvent(const SDL_WindowEvent& event);
    void onKey(const SDL_KeyboardEvent& event);
    void onMouseButton(const SDL_MouseButtonEvent& event);
    void paste();

    Library library;
    Client& client;
    User user{client};
    Gamepads gamepads{client.router};
    View view;
    Owned<SDL_Window> window;
    bool isFullscreen = false;
    bool isExposed = true; // the system has lost what was shown
};

} // namespace quelmar::host
