// Tells the user, in the middle of the screen, why a conversation did not start or has ended.
#pragma once

#include "platform/Platform.h"

namespace quelmar::dialogs {

struct Message {
    const char* text;
    double width;
};

inline constexpr Message TOO_FAR{"You are too far away to chat!", 300};
inline constexpr Message WALKED_AWAY{"Chat ended because you walked away", 350};
inline constexpr Message NO_REPLY{"Chat ended because you didn't reply", 350};

class MessageFrame {
public:
    MessageFrame(Client& client, const Ref<Object>& container);

    // For two seconds, or until the next.
    void showMessage(const Message& message);

private:
    Client& client;
    const Ref<TextLabel> label;
    const Ref<Frame> frame;
    int showCount = 0;
};

} // namespace quelmar::dialogs
