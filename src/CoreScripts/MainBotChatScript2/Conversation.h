// The user's one conversation at a time: who says what and when, and every way in which it ends.
#pragma once

#include "CoreScripts/MainBotChatScript2/ChoiceFrame.h"
#include "CoreScripts/MainBotChatScript2/MessageFrame.h"
#include "common/DialogReach.h"

namespace quelmar::dialogs {

class Conversation {
public:
    Conversation(Client& client, Ref<RemoteEvent> setDialogInUse, ChoiceFrame& choices, MessageFrame& message);

    // Does nothing while a conversation runs or the dialog is in use. Waits while the partner speaks.
    void startDialog(const Ref<Dialog>& dialog);

    // A change of the current dialog's mark means that the reply time has run out, or that the server refused
    // the claim.
    void onInUseChanged(const Ref<Dialog>& dialog);

    bool isRunning() const { return current != nullptr; }
    Event<> RunningChanged;

private:
    // These wait or let game scripts run. Each gives false when the conversation that began it is over by its end.
    bool outlasts(const Job& step);
    bool pause(Seconds duration);
    bool variableDelay(std::string_view text);
    bool say(const Ref<Object>& speaker, const std::string& text);

    void presentDialogChoices(const DialogNode& node);
    void selectChoice(const Ref<DialogChoice>& choice);
    void sayGoodbye(const std::string& text);
    bool isTooFar(const Dialog& dialog) const;
    void checkForLeaveArea();
    void renewKillswitch();
    void endDialog();
    void release(const Ref<Dialog>& dialog);

    Client& client;
    const Ref<RemoteEvent> setDialogInUse;
    ChoiceFrame& choices;
    MessageFrame& message;
    const bool tellsServer;
    const bool obeysGoodbyeSwitch;
    Ref<Dialog> current;
    Ref<Part> partner;
    int endCount = 0;
    int timerCount = 0;
};

} // namespace quelmar::dialogs
