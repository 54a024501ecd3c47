// What the chat's window, lines and bar share.
#pragma once

#include "Modules/Chat/NamePopup.h"
#include "Modules/Chat/Settings.h"
#include "Modules/Chat/StaffCache.h"
#include "platform/services/ChatService.h"

namespace quelmar::chat {

struct Context {
    Context(Client& client, PlayerPopup& dropDown) : client(client), namePopup(client, dropDown) {}

    Client& client;
    const Settings settings = standardSettings(client);
    StaffCache staff{client};
    NamePopup namePopup;

    // From the lines to the bar: a click on a "[Team]" mark, and on a name.
    Event<ChatType> SelectChatModeEvent;
    Event<Ref<Player>> SelectPlayerEvent;
};

} // namespace quelmar::chat
