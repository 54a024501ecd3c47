// The widgets game: a gallery with a page for each part of `QmrGui`. Each page's code shows how to use that part.
#pragma once

#include "Libraries/QmrGui/QmrGui.h"
#include "local/LocalGame.h"

namespace quelmar::host::gallery {

void setUp(LocalClient& local);

// What a page works with. The floor, and with it all that the page has put there, is destroyed when the page closes.
struct Page {
    Client& client;
    const QmrGui& gui;
    Ref<Frame> floor;
    std::function<void(const std::string&)> report; // shows what a widget has told its caller

    // A titled card on the floor, and the area inside it. Cards of the same `count` stand side by side.
    Ref<Frame> card(const std::string& title, int index = 0, int count = 1) const;
};

inline constexpr Color INK = Color::rgb(233, 237, 244);
inline constexpr Color FAINT_INK = Color::rgb(152, 163, 182);

Ref<TextLabel> text(const std::string& words, Body<TextLabel> body);
Ref<TextButton> action(const std::string& name, const Job& onClick, Body<TextButton> body);

void showDialogs(const Page& page);
void showDropDowns(const Page& page);
void showSliders(const Page& page);
void showScrolling(const Page& page);
void showText(const Page& page);
void showTutorial(const Page& page);
void showSetPanel(const Page& page);
void showMaterials(const Page& page);
void showProgress(const Page& page);
void showPluginWindows(const Page& page);
void showHelp(const Page& page);

} // namespace quelmar::host::gallery
