/*
 * Builds four icons and ties each to what it steers. The Icon objects are local: the handlers keep
 * their own copies, whose references lead to the same button and picture. Backpack and voice chat
 * change their look only when the module or property reports a change, while the settings icon
 * answers the click first and is then corrected by the menu's signal. The strip and the modules
 * are held by reference or pointer and must outlive the handlers.
 */
#include "CoreScripts/Topbar/Icons.h"

#include "CoreScripts/Topbar/Icon.h"
#include "Modules/BackpackScript/BackpackScript.h"
#include "Modules/Settings/SettingsHub/SettingsHub.h"
#include "platform/services/VoiceChat.h"

namespace quelmar::topbar {
namespace {

constexpr Icon::Look SETTINGS{"Settings", "SettingsIcon", "qmrasset://textures/ui/Menu/Hamburger.png",
                              "qmrasset://textures/ui/Menu/HamburgerDown.png"};
constexpr Icon::Look BACKPACK{"Backpack", "BackpackIcon", "qmrasset://textures/ui/Backpack/Backpack.png",
                              "qmrasset://textures/ui/Backpack/Backpack_Down.png"};
constexpr Icon::Look VOICE_CHAT{"VoiceChat", "VoiceChatIcon", "qmrasset://textures/ui/VoiceChat/MicOn.png",
                                "qmrasset://textures/ui/VoiceChat/MicOff.png"};
// Has no picture for the pressed state, so downImage falls back to the normal one.
constexpr Icon::Look STOP_RECORDING{"StopRecording", "StopRecordingIcon", "qmrasset://textures/ui/RecordDown.png"};

} // namespace

Ref<GuiObject> CreateSettingsIcon(Strip& strip)
{
    SettingsHub& menu = strip.client.require<SettingsHub>();
    const Icon icon(strip, SETTINGS);
    // A closing menu tells only when it has slid away: the icon answers at once, the bar stays opaque until then.
    icon.button->Clicked.connect([&strip, &menu, icon] {
        // The flag is flipped before the menu is called, so a signal sent during the call has the
        // last word on it.
        strip.settingsActive = !strip.settingsActive;
        menu.ToggleVisibility();
        icon.showDown(strip.settingsActive);
    });
    // Also catches the menu being opened or closed by other means than this icon, which would
    // otherwise leave the flag and the picture behind.
    menu.SettingsShowSignal.connect([&strip, icon](bool visible) {
        strip.settingsActive = visible;
        strip.UpdateBackgroundTransparency();
        icon.showDown(visible);
    });
    return icon.button;
}

Ref<GuiObject> CreateBackpackIcon(Strip& strip)
{
    BackpackScript& backpack = strip.client.require<BackpackScript>();
    const Icon icon(strip, BACKPACK);
    icon.button->Clicked.connect(&backpack, &BackpackScript::OpenClose);
    backpack.StateChanged.connect([icon](bool open) { icon.showDown(open); });
    strip.topbarEnabledChangedEvent.connect(&backpack, &BackpackScript::TopbarEnabledChanged);
    return icon.button;
}

Ref<GuiObject> CreateVoiceChatIcon(Strip& strip)
{
    VoiceChat* voice = strip.client.services.find<VoiceChat>();
    // Without the service there is nothing to mute, and the null tells the caller to leave the
    // icon out.
    if (!voice)
        return nullptr;

    const Icon icon(strip, VOICE_CHAT);
    // Down stands for muted here. The first look is set by hand, as onChange reports only later
    // changes.
    icon.showDown(voice->Muted);
    voice->Muted.onChange([icon](bool muted) { icon.showDown(muted); });
    // Only the property is written; the picture follows through onChange, just as it does when
    // something else mutes the voice.
    icon.button->Clicked.connect([voice] { voice->Muted = !voice->Muted; });
    return icon.button;
}

Ref<GuiObject> CreateStopRecordIcon(Strip& strip)
{
    // The Icon itself is temporary, but the returned button keeps the picture as its child. No
    // click handler is connected: the verb carries the action. AutoColor turns back on what
    // makeItemButton switches off.
    return Set(Icon(strip, STOP_RECORDING).button, {prop::AutoColor = true, prop::Verb = "RecordToggle"});
}

} // namespace quelmar::topbar
