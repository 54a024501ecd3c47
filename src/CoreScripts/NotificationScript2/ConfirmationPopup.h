// Asks for the user's consent when the marketplace wants it.
#pragma once

#include "platform/Platform.h"
#include "platform/services/CenterDialogs.h"
#include "platform/services/NoticeService.h"

namespace quelmar::notifications {

class ConfirmationPopup {
public:
    explicit ConfirmationPopup(Client& client);

private:
    void ask(const Confirmation& request);
    void answer(bool accepted);

    NoticeService& notices;
    CenterDialogs& centerDialogs;
    const Ref<TextButton> acceptButton;
    const Ref<TextButton> declineButton;
    const Ref<TextLabel> message;
    const Ref<Frame> frame;
    bool isAsking = false;
};

} // namespace quelmar::notifications
