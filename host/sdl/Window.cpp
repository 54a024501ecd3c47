/*
 * Opens an SDL window, feeds its events to the client and copies the view's picture into it.
 * pollEvents empties SDL's queue through handle, which shares the events out by type and leaves
 * the rest to the gamepads; present then brings the window up to date. The two meet in isExposed,
 * which window events set and present clears. Library is the first member, so that SDL starts
 * before the window is made and quits after it is gone.
 */
#include "sdl/Window.h"

#include "local/KeyNames.h"

#include <SDL.h>

namespace quelmar::host {
namespace {

std::optional<Key> keyOf(const SDL_Keysym& symbol)
{
    // The number row goes by place, since some layouts have their digits on the shifted level.
    const bool isNumberRow = symbol.scancode >= SDL_SCANCODE_1 && symbol.scancode <= SDL_SCANCODE_0;
    // SDL numbers the scancodes from 1 to 9 and then 0 in a row, so one range covers the ten keys.
    // On a French layout the first of them has the symbol "&", while its scancode is still named
    // "1".
    return keyNamed(isNumberRow ? SDL_GetScancodeName(symbol.scancode) : SDL_GetKeyName(symbol.sym));
}

bool asksToPaste(const SDL_Keysym& symbol)
{
    return (symbol.sym == SDLK_v && (symbol.mod & (KMOD_CTRL | KMOD_GUI))) ||
           (symbol.sym == SDLK_INSERT && (symbol.mod & KMOD_SHIFT));
}

} // namespace

Window::Library::Library()
{
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without a display SDL settles for a driver that shows nothing.
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    // SDL gives null for the driver's name when video has not started, and a string must not be
    // built from null.
    const std::string driver = started ? SDL_GetCurrentVideoDriver() : "";
    // A driver that shows nothing is accepted if the environment asks for one by SDL_VIDEODRIVER.
    if (!started || ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))) {
        // A destructor does not run for an object whose constructor throws, so SDL is shut down by
        // hand here.
        SDL_Quit();
        throw Error("there is no display to open a window on; try --headless");
    }
    if (driver == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); // a plain copy needs no 3D driver
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);              // the window is of use without them
}

Window::Library::~Library()
{
    SDL_Quit();
}

Window::Window(Client& client, Fonts& fonts)
    : client(client),
      view(client, fonts),
      window(SDL_CreateWindow("Quelmar", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              static_cast<int>(client.screen.size().X), static_cast<int>(client.screen.size().Y),
                              SDL_WINDOW_RESIZABLE),
             SDL_DestroyWindow)
{
    if (!window)
        throw Error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_StartTextInput();
}

void Window::resize(Vec2 size)
{
    SDL_SetWindowSize(window.get(), static_cast<int>(size.X), static_cast<int>(size.Y));
    client.screen.resize(size);
}

bool Window::pollEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        handle(event);
    }
    return true;
}

void Window::present()
{
    // The exchange stores the new wish and returns the old one, so SDL is asked to switch on a
    // change and not at each call.
    if (const bool wanted = client.settings->Fullscreen; std::exchange(isFullscreen, wanted) != wanted)
        SDL_SetWindowFullscreen(window.get(), wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_ShowCursor(client.input.MouseIconOverride == MouseIcon::Hidden ? SDL_DISABLE : SDL_ENABLE);

    // Leaving before the refresh keeps isExposed as it is, so a pending redraw waits until the
    // window is back.
    if (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED)
        return;
    // The refresh stands first so that it runs in any case. With the operands swapped, an exposed
    // window would skip it and show the previous picture.
    if (!view.refresh() && !isExposed)
        return;
    isExposed = false;
    // The window's surface is fetched anew each time, since SDL invalidates it when the window is
    // resized.
    SDL_BlitSurface(surfaceOver(view.picture()).get(), nullptr, SDL_GetWindowSurface(window.get()), nullptr);
    SDL_UpdateWindowSurface(window.get());
}

void Window::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_WINDOWEVENT: onWindowEvent(event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: onKey(event.key); break;
    case SDL_TEXTINPUT: user.type(event.text.text); break;
    case SDL_MOUSEMOTION: user.move({event.motion.x, event.motion.y}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: onMouseButton(event.button); break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.y != 0)
            user.wheel(event.wheel.y);
        break;
    default: gamepads.handle(event);
    }
}

void Window::onWindowEvent(const SDL_WindowEvent& event)
{
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        client.screen.resize({event.data1, event.data2});
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.event == SDL_WINDOWEVENT_EXPOSED)
        isExposed = true;
}

void Window::onKey(const SDL_KeyboardEvent& event)
{
    const bool down = event.state == SDL_PRESSED;
    // A paste is taken out of the key stream. Without a focused text box the same keys go on to
    // the client as ordinary ones.
    if (down && client.focusedTextBox() && asksToPaste(event.keysym))
        return paste();
    const auto key = keyOf(event.keysym);
    if (key && event.repeat)
        client.router.repeatKey(*key);
    else if (key)
        client.router.key(*key, down);
}

void Window::onMouseButton(const SDL_MouseButtonEvent& event)
{
    const bool down = event.state == SDL_PRESSED;
    const Vec2 pixel{event.x, event.y};
    if (event.button == SDL_BUTTON_LEFT)
        return down ? user.press(pixel) : user.release(pixel);
    if (client.device.hasTouch)
        return;
    if (event.button == SDL_BUTTON_RIGHT)
        client.router.mouseButton(InputType::MouseButton2, down);
    else if (event.button == SDL_BUTTON_MIDDLE)
        client.router.mouseButton(InputType::MouseButton3, down);
}

void Window::paste()
{
    // SDL allocates the clipboard's text for the caller, who must release it with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text)
        user.type(text.get());
}

} // namespace quelmar::host
