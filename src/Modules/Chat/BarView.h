// What the chat bar shows: the prompt while it rests, the message mode and the text box while it has the focus.
#pragma once

#include "Modules/Chat/Settings.h"

namespace quelmar::chat {

class BarView {
public:
    static constexpr double CLASSIC_HEIGHT = 20;

    BarView(Client& client, const Settings& settings);

    // Takes its standard place and width for the screen.
    void fitToScreen();

    void showFocused(bool isFocused);

    // In front of the text; empty for none.
    void showMode(const std::string& label, const Color& color);

    const Ref<Frame> ChatBarContainer;
    const Ref<TextButton> ClickToChatButton;
    const Ref<TextBox> ChatBar;

private:
    void fitHeight();

    Client& client;
    const Ref<TextButton> modeText;
    Ref<Frame> innerBackground; // only in the top-bar layout
    bool focused = false;
};

} // namespace quelmar::chat
