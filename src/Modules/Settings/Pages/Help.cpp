/*
 * Shows one of three displays of the controls on a single page. The kind starts as a guess from
 * the platform, and later input can change it; showHelp then builds the matching display if it is
 * missing, attaches it, detaches the others and fits the page's size to it. The page also adjusts
 * two things that belong to the hub: the clipping of pages and the bottom bar.
 */
#include "Modules/Settings/Pages/Help.h"

#include "Modules/Settings/Pages/HelpDisplays.h"
#include "Modules/Settings/Utility/Utility.h"

namespace quelmar {
namespace {

using Controls = HelpPage::Controls;

Controls usualControls(Platform platform)
{
    if (platform == Platform::XboxOne || platform == Platform::WiiU)
        return Controls::Gamepad;
    return platform == Platform::Windows || platform == Platform::MacOS ? Controls::KeyboardMouse : Controls::Touch;
}

Controls controlsOf(InputType type)
{
    if (isGamepad(type))
        return Controls::Gamepad;
    return type == InputType::Touch ? Controls::Touch : Controls::KeyboardMouse;
}

} // namespace

HelpPage::HelpPage(Client& client)
    : SettingsPage(client), kit(client.require<Utility>()), controls(usualControls(client.device.platform))
{
    constexpr ByScreen<TabLook> TAB{
        .normal = {.width = 130, .iconSize = {44, 44}, .iconPlace = {10, -22}},
        .smallTouch = {.width = 100, .iconSize = {33, 33}, .iconPlace = {10, -16}},
        .tenFoot = {.width = 210, .iconSize = {90, 90}, .iconPlace = {0, -43}},
    };
    constexpr ByScreen<const char*> ICON{.normal = "HelpTab", .tenFoot = "HelpTab@2x"};
    setTab("HelpTab", "Help", kit.choose(ICON), kit.choose(TAB));
    Page->Name = "Help";

    client.input.Began.connect([this](const Input& input, bool) {
        // controlsOf has no case for None and would count it as keyboard and mouse.
        if (input.type == InputType::None)
            return;
        controls = controlsOf(input.type);
        showHelp();
    });
    Displayed.connect(this, &HelpPage::onDisplayed);
    Hidden.connect(this, &HelpPage::onHidden);
}

void HelpPage::showHelp()
{
    // makeDisplay reads the controls field too, so a new kind must be stored before showHelp is
    // called.
    if (!HelpPages.contains(controls))
        HelpPages.emplace(controls, makeDisplay());
    // Detached displays stay in the map, so a later return to their kind just attaches them again.
    for (const auto& [kind, display] : HelpPages)
        display->Parent = kind == controls ? Page : nullptr;
    Page->Size = HelpPages.at(controls)->Size.get();

    // Input is heard whether or not the page is shown, hence this test for a hub and the one of
    // Active below.
    if (!HubRef)
        return;
    if (client.device.platform == Platform::XboxOne)
        HubRef->setPagesClipped(false);
    else if (Active)
        HubRef->setPagesClipped(!needsRoomAtTheSides());
}

Ref<Frame> HelpPage::makeDisplay() const
{
    if (controls == Controls::Gamepad)
        return menu::makeGamepadHelp(client.device.platform, kit.isTenFoot);
    if (controls == Controls::Touch)
        return menu::makeTouchHelp(client.screen.size().Y, kit.IsSmallTouchScreen());
    return menu::makeKeyboardHelp(client.device.platform, client.flags.isOn("AllowHideHudShortcut"));
}

// The labels of the pictures reach a little past the page. One that has to be scrolled stays clipped all the same.
bool HelpPage::needsRoomAtTheSides() const
{
    // A parent that is no GuiObject gives null, and so false. In a view 500 high, a gamepad page
    // of 339 may overhang and one of 600 may not.
    const auto pageView = as<GuiObject>(Page->Parent.get());
    return controls != Controls::KeyboardMouse && pageView && GetSize().Y <= pageView->AbsoluteSize->Y;
}

// The bottom bar would cover the touch labels.
void HelpPage::onDisplayed()
{
    showHelp();
    if (controls == Controls::Touch)
        HubRef->setBottomBarVisible(false);
}

// Whichever page follows brings the bottom bar back, if it has one.
void HelpPage::onHidden()
{
    HubRef->setPagesClipped(true);
    HubRef->ShowShield();
}

} // namespace quelmar
