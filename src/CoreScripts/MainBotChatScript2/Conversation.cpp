/*
 * Runs a single dialog from claim to release: startDialog marks it as in use, speaks the opening
 * line and offers choices, and a picked choice is spoken, answered and followed by the choices
 * beneath it. It ends at a node without choices, on goodbye, when the user walks away, or when the
 * mark changes, which is also how the reply timer works. Many steps wait, and the conversation may
 * end meanwhile. They therefore report whether it still runs, and a caller must stop on false,
 * because `current` may be null or another dialog by then.
 */
#include "CoreScripts/MainBotChatScript2/Conversation.h"

namespace quelmar::dialogs {
namespace {

constexpr auto SWALLOW_ACTION = "Nothing";
constexpr Seconds REPLY_TIME = 15;
constexpr Seconds RESPONSE_DELAY = 1;
constexpr Seconds SHORTEST_PAUSE = 0.75;
constexpr Seconds PAUSE_PER_BYTE = 1.5 / 75;
constexpr std::size_t LONGEST_PAUSED_TEXT = 100;

std::string sanitizeMessage(const std::string& text)
{
    // Empty lines are spoken as dots, so the speaker still visibly says something.
    return text.empty() ? "..." : text;
}

std::vector<Ref<DialogChoice>> sortedChoices(const DialogNode& node)
{
    auto choices = node.children<DialogChoice>();
    // Names are compared as text, so "10" comes before "2"; choices with equal names keep the
    // order they have as children.
    std::ranges::stable_sort(choices, [](const auto& a, const auto& b) { return a->Name.get() < b->Name.get(); });
    return choices;
}

} // namespace

Conversation::Conversation(Client& client, Ref<RemoteEvent> setDialogInUse, ChoiceFrame& choices, MessageFrame& message)
    : client(client),
      setDialogInUse(std::move(setDialogInUse)),
      choices(choices),
      message(message),
      tellsServer(client.flags.isOn("FilteringEnabledDialogFix")),
      obeysGoodbyeSwitch(client.flags.isOn("GoodbyeChoiceActiveProperty"))
{
    choices.ChoicePicked.connect(this, &Conversation::selectChoice);
    choices.GoodbyePicked.connect(this, &Conversation::sayGoodbye);
}

void Conversation::startDialog(const Ref<Dialog>& dialog)
{
    if (current || !dialog->part())
        return;
    if (isTooFar(*dialog))
        return message.showMessage(TOO_FAR);
    if (dialog->InUse)
        return;

    partner = dialog->part();
    dialog->InUse = true; // before it is current, or this would count as the time running out
    if (tellsServer)
        setDialogInUse->fireServer(client, {dialog, true});
    current = dialog;
    RunningChanged.fire();
    client.actions.swallow(SWALLOW_ACTION,
                           {InputType::Gamepad1, InputType::Gamepad2, InputType::Gamepad3, InputType::Gamepad4});
    renewKillswitch();
    // Runs beside the conversation and stops by itself at the first pause that the conversation
    // does not outlast.
    client.tasks.start([this] { checkForLeaveArea(); });

    if (say(partner, current->InitialPrompt) && variableDelay(current->InitialPrompt.get()))
        presentDialogChoices(*current);
}

void Conversation::onInUseChanged(const Ref<Dialog>& dialog)
{
    // Also filters out this class's own marks: the claim is made before `current` is set, and the
    // delayed release comes after it is cleared.
    if (dialog != current)
        return;
    // The server undoes a claim that it refuses, as when the user has walked away before it heard it.
    const bool walkedAway = isTooFar(*dialog);
    endDialog();
    message.showMessage(walkedAway ? WALKED_AWAY : NO_REPLY);
}

bool Conversation::outlasts(const Job& step)
{
    // Comparing counts also catches a conversation that ended and was replaced during the step,
    // which a null test on `current` would miss: the count goes from 3 to 4 and stays there when
    // the next one starts.
    const int before = endCount;
    step();
    return before == endCount;
}

bool Conversation::pause(Seconds duration)
{
    return outlasts([&] { client.tasks.wait(duration); });
}

bool Conversation::variableDelay(std::string_view text)
{
    // Gives time to read: 50 bytes take 0.75 + 50 * 0.02 = 1.75 seconds, and from 100 bytes on it
    // stays at 2.75.
    return pause(SHORTEST_PAUSE + static_cast<double>(std::min(text.size(), LONGEST_PAUSED_TEXT)) * PAUSE_PER_BYTE);
}

bool Conversation::say(const Ref<Object>& speaker, const std::string& text)
{
    // Reads the tone from `current`, so a conversation must be running when this is called.
    return outlasts([&] { client.services.get<SpeechService>().speak({speaker, text, lookOf(current->Tone).speech}); });
}

// The node is the dialog itself at the start and the picked choice later on. Without the flag,
// goodbye is offered whatever the node says.
void Conversation::presentDialogChoices(const DialogNode& node)
{
    auto sorted = sortedChoices(node);
    if (sorted.empty())
        return endDialog();

    std::optional<std::string> goodbye;
    if (node.OffersGoodbye || !obeysGoodbyeSwitch)
        goodbye = node.GoodbyeText->empty() ? STANDARD_GOODBYE : node.GoodbyeText.get();
    choices.present(std::move(sorted), goodbye, current->Tone);
}

void Conversation::selectChoice(const Ref<DialogChoice>& choice)
{
    // The reply time starts over at the pick, so it also covers the speech and pauses before the
    // next choices appear.
    renewKillswitch();
    choices.hide();
    if (!say(client.localPlayer->Character.get(), sanitizeMessage(choice->UserLine)) || !pause(RESPONSE_DELAY))
        return;
    // Handlers in game scripts run here and may end the conversation.
    if (!outlasts([&] { current->ChoiceSelected.fire(client.localPlayer, choice); }))
        return;
    // The pause uses the raw response: an empty one is spoken as dots and gets the shortest pause.
    if (say(partner, sanitizeMessage(choice->Response)) && variableDelay(choice->Response.get()))
        presentDialogChoices(*choice);
}

void Conversation::sayGoodbye(const std::string& text)
{
    if (say(client.localPlayer->Character.get(), text))
        endDialog();
}

bool Conversation::isTooFar(const Dialog& dialog) const
{
    return hasWalkedAway(*client.localPlayer, dialog);
}

void Conversation::checkForLeaveArea()
{
    while (pause(WALK_AWAY_CHECK_PERIOD)) {
        if (isTooFar(*current)) {
            endDialog();
            return message.showMessage(WALKED_AWAY);
        }
    }
}

// The conversation ends when the release comes back as a change of the mark.
void Conversation::renewKillswitch()
{
    // A timer acts only if it is still the newest, so renewing or ending disarms the earlier ones.
    // It hands over a copy of the reference because the release can lead to endDialog, which
    // clears `current`.
    client.tasks.delay(REPLY_TIME, [this, timer = ++timerCount] {
        if (timer == timerCount)
            release(Ref<Dialog>(current));
    });
}

// Needs a running conversation. Raising the counts stops the waiting steps and disarms the reply
// timer. If the mark is already gone, as after a timeout, there is nothing left to release;
// otherwise the release follows after a delay.
void Conversation::endDialog()
{
    ++endCount;
    ++timerCount;
    const auto ended = std::exchange(current, nullptr);
    partner = nullptr;
    if (ended->InUse) {
        client.tasks.delay(RELEASE_DELAY, [this, ended] {
            if (ended != current) // a game script may have freed it early, and the user come back
                release(ended);
        });
    }
    choices.hide();
    choices.restoreTouchControls();
    client.actions.unbind(SWALLOW_ACTION);
    RunningChanged.fire();
}

void Conversation::release(const Ref<Dialog>& dialog)
{
    if (tellsServer)
        setDialogInUse->fireServer(client, {dialog, false});
    else
        dialog->InUse = false;
}

} // namespace quelmar::dialogs
