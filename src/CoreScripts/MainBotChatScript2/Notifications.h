// The billboard above every dialog's part, through which the pointer or gamepad X starts a conversation.
#pragma once

#include "CoreScripts/MainBotChatScript2/Conversation.h"
#include "platform/services/DialogService.h"

namespace quelmar::dialogs {

class Notifications {
public:
    Notifications(Client& client, Conversation& conversation);

private:
    struct Entry {
        Ref<Billboard> billboard; // null while the dialog's parent is no part
        Connections watch;
    };

    void addDialog(const Ref<Dialog>& dialog);
    void removeDialog(const Ref<Dialog>& dialog);
    void refresh(const Ref<Dialog>& dialog);
    void offerNearestToGamepad();

    Client& client;
    Conversation& conversation;
    DialogService& dialogs;
    std::map<Ref<Dialog>, Entry> entries;
    Ref<Dialog> nearest; // while a gamepad is in use
};

} // namespace quelmar::dialogs
