// The chat window and the chat bar, as the other components see them.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

class Chat {
public:
    static constexpr std::string_view Path = "Chat";
    static std::unique_ptr<Chat> build(Client& client);

    virtual ~Chat() = default;

    // The chat starts hidden.
    virtual bool GetVisibility() const = 0;
    virtual void ToggleVisibility() = 0;
    virtual void FocusChatBar() = 0;
    virtual int GetMessageCount() const = 0;
    virtual void TopbarEnabledChanged(bool enabled) = 0;

    Event<bool> VisibilityStateChanged;
    Event<bool> ChatBarFocusChanged;
    Event<int> MessagesChanged; // the new count; never fires when there is no chat window
};

} // namespace quelmar
