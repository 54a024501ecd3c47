/*
 * Builds the settings page row by row, as far as the device and its services have a use for each
 * row. A row starts from the stored setting and writes it back when the user changes it; sliders
 * convert between steps and values, and lists between entries and values. The microphone list is
 * also filled again each time the page is displayed. The safe zone row instead leaves the menu for
 * a screen of its own, and the menu returns when that closes.
 */
#include "Modules/Settings/Pages/GameSettings.h"

#include "Modules/Settings/Pages/ControlModeRows.h"
#include "Modules/Settings/Pages/GraphicsRows.h"
#include "Modules/Settings/Pages/SettingScales.h"
#include "Modules/Settings/Utility/Utility.h"
#include "platform/services/ConsolePlatform.h"
#include "platform/services/Renderer.h"
#include "platform/services/ScreenManager.h"
#include "platform/services/SoundService.h"
#include "platform/services/VoiceChat.h"

namespace quelmar {
namespace {

using menu::SLIDER_STEPS;

enum Switch { On = 1, Off };

constexpr int NO_FRAME_RATE_CAP = -1;
// The order is that of the selector's entries, so entry 2 stands for `FRAME_RATE_CAPS[1]`, which
// is 120.
constexpr std::array FRAME_RATE_CAPS{60, 120, 360, NO_FRAME_RATE_CAP};
constexpr const char* STOP_MOVEMENT_ACTION = "QmrStopOverscanMovement";
constexpr double SAFE_ZONE_BLUR = 10;

std::vector<std::string> microphonesOf(const VoiceChat& voice)
{
    try {
        return voice.microphones();
    } catch (const Error&) {
        // A failed query counts as no microphones, which leaves the row with "Default" alone.
        return {};
    }
}

} // namespace

GameSettingsPage::GameSettingsPage(Client& client)
    : SettingsPage(client), kit(client.require<Utility>()), settings(*client.settings)
{
    constexpr ByScreen<TabLook> TAB{
        .normal = {.width = 169, .iconSize = {45, 45}, .iconPlace = {15, -22}},
        .smallTouch = {.width = 125, .iconSize = {34, 34}, .iconPlace = {10, -17}},
        .tenFoot = {.width = 280, .iconSize = {90, 90}, .iconPlace = {0, -43}},
    };
    constexpr ByScreen<const char*> ICON{.normal = "GameSettingsTab", .tenFoot = "GameSettingsTab@2x"};
    setTab("GameSettingsTab", "Settings", kit.choose(ICON), kit.choose(TAB));
    Page->ZIndex = 5;

    const Device& device = client.device;
    menu::addControlModeRows(kit, *this);
    if (device.hasMouse)
        addSensitivityRow();
    addVolumeRow();
    // `find` allows for a platform without voice chat, which then gets no row.
    if (const auto* voice = client.services.find<VoiceChat>(); voice && !kit.isTenFoot)
        addMicrophoneRow(*voice);
    if (device.platform == Platform::Windows || device.platform == Platform::MacOS) {
        addFullscreenRow();
        graphicsRows = std::make_unique<menu::GraphicsRows>(kit, *this);
        addFrameRateRow();
    }
    if (kit.isTenFoot)
        addSafeZoneRow();
}

// Defined here, where the type behind `graphicsRows` is complete, as its `unique_ptr` needs for
// deleting it.
GameSettingsPage::~GameSettingsPage() = default;

void GameSettingsPage::addSensitivityRow()
{
    // The stored value is only rounded to a step for showing. It is not written back until the
    // slider moves, so a value between two steps survives a mere look at the page. The least step
    // is 1, so the slider cannot go down to 0.
    const Slider::Options steps{SLIDER_STEPS, menu::sensitivityStep(settings.MouseSensitivity), /*minStep=*/1};
    auto& slider = kit.AddNewRow(*this, "Mouse Sensitivity", steps).changer;
    slider.ValueChanged.connect([this](int step) { settings.MouseSensitivity = menu::sensitivityAt(step); });
}

void GameSettingsPage::addVolumeRow()
{
    const auto sample = Create<Sound>({
        prop::Name = "VolumeChangeSound",
        prop::Address = "qmrasset://sounds/metalstone2.mp3",
        prop::Parent = client.root->findChild("Sounds"),
    });
    const Slider::Options steps{SLIDER_STEPS, menu::volumeStep(settings.MasterVolume)};
    kit.AddNewRow(*this, "Volume", steps).changer.ValueChanged.connect([this, sample](int step) {
        // The sample gets its volume before it plays, so that each step is heard at its own
        // loudness.
        sample->Volume = menu::volumeAt(step);
        client.services.get<SoundService>().play(*sample);
        settings.MasterVolume = menu::volumeAt(step);
    });
}

void GameSettingsPage::addMicrophoneRow(const VoiceChat& voice)
{
    auto& list = kit.AddNewRow(*this, "Microphone", DropDown::Options{}).changer;
    // The first filling comes before `IndexChanged` is connected; the later ones, on display, are
    // told apart by `isListingMicrophones`.
    listMicrophones(voice, list);
    Displayed.connect([this, &voice, &list] { listMicrophones(voice, list); });
    list.IndexChanged.connect([this](int index) {
        // Refilling the list may itself change the index. Without this check, opening the page
        // while the chosen microphone is unplugged could replace the user's choice with the
        // default.
        if (!isListingMicrophones)
            settings.Microphone = microphones.at(static_cast<std::size_t>(index - 1));
    });
}

// A chosen microphone that is unplugged shows as the default, and stays chosen.
void GameSettingsPage::listMicrophones(const VoiceChat& voice, DropDown& list)
{
    // `microphones` and `texts` must grow together, since an entry's index finds the name to
    // store: entry 3 is `microphones[2]`. Names are shortened for the list only, and the full one
    // is stored.
    microphones = {""};
    std::vector<std::string> texts{"Default"};
    for (const auto& name : microphonesOf(voice)) {
        microphones.push_back(name);
        texts.push_back(menu::shortenedName(name));
    }
    isListingMicrophones = true;
    list.UpdateDropDownList(texts);
    list.SetSelectionIndex(menu::entryOf(microphones, settings.Microphone.get()));
    isListingMicrophones = false;
}

void GameSettingsPage::addFullscreenRow()
{
    const Selector::Options entries{{"On", "Off"}, settings.Fullscreen ? On : Off};
    auto& selector = kit.AddNewRow(*this, "Fullscreen", entries).changer;
    selector.IndexChanged.connect([this](int index) { settings.Fullscreen = index == On; });
}

void GameSettingsPage::addFrameRateRow()
{
    Selector::Options entries{.startPosition = menu::entryOf(FRAME_RATE_CAPS, settings.FrameRateCap.get())};
    for (const int cap : FRAME_RATE_CAPS)
        entries.strings.push_back(cap == NO_FRAME_RATE_CAP ? "Unlimited" : std::to_string(cap));

    const auto apply = [this](int index) {
        settings.FrameRateCap = FRAME_RATE_CAPS.at(static_cast<std::size_t>(index - 1));
        client.services.get<Renderer>().setFrameRateCap(settings.FrameRateCap);
    };
    kit.AddNewRow(*this, "Max Frame Rate", entries).changer.IndexChanged.connect(apply);
    // Hands the cap to the renderer at once, as the selector reports only later changes. This also
    // writes the shown entry's cap back to the setting.
    apply(entries.startPosition);
}

void GameSettingsPage::addSafeZoneRow()
{
    const auto adjust = kit.MakeStyledButton(
        "AdjustButton", "Adjust", {0, 300, 1, -20}, [this](bool) { openSafeZoneScreen(); }, this);
    adjust.label->Font = Font::Sans;
    adjust.button->Position = {1, -400, 0, 12};
    // The row is built around the button, so the button can learn its row only afterwards.
    adjust.setRowRef(kit.AddNewRowObject(*this, "Safe Zone", adjust.button));
}

void GameSettingsPage::openSafeZoneScreen()
{
    auto& screens = client.services.get<ScreenManager>();
    // The screen is made on first use and kept. Connecting `Closed` outside this block would add
    // another handler at every opening.
    if (!safeZoneScreen) {
        safeZoneScreen = screens.makeOverscanScreen(client.root);
        safeZoneScreen->SetStyleForInGame();
        safeZoneScreen->Closed.connect(this, &GameSettingsPage::onSafeZoneScreenClosed);
    }
    // The menu goes without animation before the screen opens. The blur and the swallowed gamepad
    // input last until `onSafeZoneScreenClosed` undoes them, so anything more that is set here
    // needs its counterpart there.
    HubRef->SetVisibility(false, /*noAnimation=*/true);
    setBlur(SAFE_ZONE_BLUR);
    client.actions.swallow(STOP_MOVEMENT_ACTION,
                           {InputType::Gamepad1, InputType::Gamepad2, InputType::Gamepad3, InputType::Gamepad4});
    screens.OpenScreen(*safeZoneScreen);
}

void GameSettingsPage::onSafeZoneScreenClosed()
{
    setBlur(0);
    client.actions.unbind(STOP_MOVEMENT_ACTION);
    HubRef->SetVisibility(true, /*noAnimation=*/true);
}

void GameSettingsPage::setBlur(double intensity)
{
    // Without a console platform there is no blur, and the safe zone screen works the same
    // otherwise.
    if (auto* console = client.services.find<ConsolePlatform>())
        console->setBlurIntensity(intensity);
}

} // namespace quelmar
