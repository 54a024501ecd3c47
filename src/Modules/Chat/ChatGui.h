// The chat window and the chat bar, and how each follows the other.
#pragma once

#include "Modules/Chat/ChatBar.h"
#include "Modules/Chat/Commands.h"

namespace quelmar::chat {

class ChatGui {
public:
    ChatGui(Context& context, BlockingUtility& blocking);

    // The user's wish. Showing holds the background for a while.
    void setVisible(bool visible);

    // The game's wish.
    void setAllowed(bool isAllowed);

    // The bar comes back only with the next showing.
    void setBarDisabled(bool disabled);
    bool isBarDisabled() const { return chatBarDisabled; }

    // Each ends the following of the screen's size for good.
    void moveWindow(const Dim2& position);
    void resizeWindow(const Dim2& size);

    ChatWindow window;
    ChatBar bar;

private:
    void connectFades();
    void applyVisibility();
    void onBarGainedFocus();
    void onBarLostFocus();
    void OnPlayerChatted(const ChatMessage& message);
    void placeBarUnderWindow();
    void PrintWelcome();

    Client& client;
    BlockingUtility& blocking;
    Commands commands{client, blocking, window};
    Connection screenWatch;
    bool allowed = true;
    bool windowWanted = false;
    bool barWanted = false;
    bool chatBarDisabled = false;
    int focusCount = 0;
    int toggleCount = 0;
    Seconds fadeLockHoldUntil = 0;
};

} // namespace quelmar::chat
