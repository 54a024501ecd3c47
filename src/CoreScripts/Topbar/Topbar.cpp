/*
 * Creates the bar's items and keeps their presence in step with the switches, the player's
 * settings and the bar's own on/off state. The constructor places what does not depend on the
 * switches, connects the sources of change and runs `topBarEnabledChanged` once for the first
 * state. Later changes come through `setEnabled`, `applySwitch` or one of the checks, each of
 * which reads `strip.topbarEnabled` anew. Items are never rebuilt: they are put into a menu bar or
 * taken out of it.
 */
#include "CoreScripts/Topbar/Topbar.h"

#include "CoreScripts/Topbar/Icons.h"
#include "CoreScripts/Topbar/LeaderstatsItem.h"
#include "CoreScripts/Topbar/MenuBar.h"
#include "CoreScripts/Topbar/NameHealthItem.h"
#include "CoreScripts/Topbar/ShiftLock.h"
#include "platform/services/VideoRecorder.h"
#include "platform/services/VoiceChat.h"

namespace quelmar::topbar {
namespace {

// Makes every item once, and decides which of them stand in the bar.
class Topbar {
public:
    explicit Topbar(Client& client);

private:
    void followRecording();
    void followShiftLockRules();
    void setEnabled(const Value& value);
    void topBarEnabledChanged();
    void applySwitch(CoreGuiType type, bool on);
    void UpdateVoiceChatIcon();
    void CheckShiftLockMode();
    void togglePlayerlist();

    Client& client;
    // Null where the service does not exist; the voice icon then stays out of the bar.
    VoiceChat* const voice = client.services.find<VoiceChat>();
    // Members are initialised in the order in which they stand here, so the strip must come before
    // the items and menu bars that take it.
    Strip strip{client};
    NameHealthItem nameHealth{client}; // before the player list is built, whose statistic goes below it on a television

    const MenuItem settingsIcon{CreateSettingsIcon(strip), 1};
    const MenuItem voiceIcon{CreateVoiceChatIcon(strip), 1.5};
    const MenuItem chatVisibilityIcon{CreateMobileHideChatIcon(strip), 2};
    const MenuItem chatIcon{CreateChatIcon(strip), 3};
    const MenuItem backpackIcon{CreateBackpackIcon(strip), 4};
    // Must stand above `shiftLockIcon`, whose initialiser calls `instance()` on it. The same holds
    // for `playerlist` and `leaderstats` below.
    ShiftLock shiftLock{strip};
    const MenuItem shiftLockIcon{shiftLock.instance(), 5};
    const MenuItem stopRecordingIcon{CreateStopRecordIcon(strip), 6};
    MenuBar LeftMenubar{MenuBar::Alignment::Left, strip.frame};

    PlayerlistModule& playerlist = client.require<PlayerlistModule>();
    LeaderstatsItem leaderstats{strip, playerlist};
    const MenuItem leaderstatsItem{leaderstats.instance(), 1};
    const MenuItem nameHealthItem{nameHealth.instance(), 2};
    MenuBar RightMenubar{MenuBar::Alignment::Right, strip.frame};
};

Topbar::Topbar(Client& client) : client(client)
{
    nameHealth.instance()->Clicked.connect(this, &Topbar::togglePlayerlist);
    leaderstats.instance()->Clicked.connect(this, &Topbar::togglePlayerlist);

    LeftMenubar.setPresent(settingsIcon, true);
    // On a television no inset is reserved, the name and health item is not put into the right
    // menu bar, and recordings are not followed.
    if (!isTenFoot(client)) {
        strip.reserveInset();
        RightMenubar.setPresent(nameHealthItem, true);
        followRecording();
    }

    if (client.flags.isOn("EnableSetCoreTopbarEnabled"))
        client.hooks.registerSetter("TopbarEnabled", bindMethod(this, &Topbar::setEnabled));
    client.switches.Changed.connect(this, &Topbar::applySwitch);
    // Sets the first state on the same path as a later change, so the two cannot drift apart.
    topBarEnabledChanged();

    if (voice)
        voice->Available.onChange(this, &Topbar::UpdateVoiceChatIcon);
    followShiftLockRules();
}

void Topbar::followRecording()
{
    if (auto* recorder = client.services.find<VideoRecorder>()) {
        recorder->RecordingRequested.connect(
            [this](bool records) { LeftMenubar.setPresent(stopRecordingIcon, records && strip.topbarEnabled); });
    }
}

void Topbar::followShiftLockRules()
{
    client.settings->TouchMovementMode.onChange(this, &Topbar::CheckShiftLockMode);
    client.localPlayer->DevAllowsShiftLock.onChange(this, &Topbar::CheckShiftLockMode);
    client.localPlayer->DevTouchMovementMode.onChange(this, &Topbar::CheckShiftLockMode);
}

void Topbar::setEnabled(const Value& value)
{
    // A value that is no boolean changes nothing and fires no event.
    if (const auto enabled = value.boolean()) {
        strip.topbarEnabled = *enabled;
        topBarEnabledChanged();
    }
}

void Topbar::topBarEnabledChanged()
{
    // `topbarEnabled` must already hold the new value here, because the listeners and all the
    // calls below may read it.
    strip.topbarEnabledChangedEvent.fire(strip.topbarEnabled);
    strip.UpdateBackgroundTransparency();
    CheckShiftLockMode();
    UpdateVoiceChatIcon();
    // Not `All`, which reads off as soon as one of these is off.
    for (const auto type : {CoreGuiType::PlayerList, CoreGuiType::Health, CoreGuiType::Backpack, CoreGuiType::Chat})
        applySwitch(type, client.switches.isOn(type));
}

void Topbar::applySwitch(CoreGuiType type, bool on)
{
    // Switching the bar off hides an item without touching its switch, so the item returns when
    // the bar does.
    const bool shown = on && strip.topbarEnabled;
    // `All` concerns every one of the four blocks below; a single type enters just its own.
    const auto concerns = [type](CoreGuiType single) { return type == single || type == CoreGuiType::All; };

    if (concerns(CoreGuiType::PlayerList))
        RightMenubar.setPresent(leaderstatsItem, shown);
    if (concerns(CoreGuiType::Health))
        nameHealth.SetHealthbarEnabled(shown);
    if (concerns(CoreGuiType::Backpack))
        LeftMenubar.setPresent(backpackIcon, shown);
    if (concerns(CoreGuiType::Chat)) {
        // Chat also depends on the player's permission to type, and the icon that hides the chat
        // window needs classic chat besides.
        const bool chats = shown && client.localPlayer->MayTypeChat;
        LeftMenubar.setPresent(chatIcon, chats);
        LeftMenubar.setPresent(chatVisibilityIcon, chats && client.world->players->ClassicChat);
    }

    // Either switch is enough to keep the name, so both are read afresh instead of using `on`.
    // With Health off and PlayerList on, the bar goes and the name stays.
    const bool wantsName = client.switches.isOn(CoreGuiType::PlayerList) || client.switches.isOn(CoreGuiType::Health);
    nameHealth.SetNameVisible(wantsName && strip.topbarEnabled);
}

void Topbar::UpdateVoiceChatIcon()
{
    LeftMenubar.setPresent(voiceIcon, voice && voice->Available && strip.topbarEnabled);
}

void Topbar::CheckShiftLockMode()
{
    const bool offered = IsShiftLockModeEnabled(client) && strip.topbarEnabled;
    // Taking the icon away must also end a running lock, as the user could no longer click it off.
    if (!offered)
        shiftLock.setActive(false);
    LeftMenubar.setPresent(shiftLockIcon, offered);
}

void Topbar::togglePlayerlist()
{
    // The name and the statistics stay connected for good, so a click while the bar is off is
    // dropped here.
    if (strip.topbarEnabled)
        playerlist.ToggleVisibility();
}

} // namespace
} // namespace quelmar::topbar

namespace quelmar {

void runTopbar(Client& client, Script& script)
{
    script.keep<topbar::Topbar>(client);
}

} // namespace quelmar
