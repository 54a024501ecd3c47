/*
 * Opens and closes a ring of sectors and turns pointer, stick and button input into one chosen
 * slot. The selection lives in the sectors themselves: the pointer and the stick set it, and a
 * click or the accept button reports it through Chosen, without closing the ring. The frame's
 * visibility tells open from closed, while the connections in whileOpen are dropped as soon as
 * closing starts, which sets a shrinking ring apart from an open one. Gamepad actions are bound on
 * opening and unbound on closing.
 */
#include "CoreScripts/GamepadMenu/RadialMenu.h"

#include "Modules/Settings/Utility/PropertyTweener.h"
#include "Modules/TenFootInterface/TenFootInterface.h"

#include <numbers>

namespace quelmar::radial {
namespace {

constexpr double OPEN_SIDE = 408;
constexpr Dim2 CLOSED_SIZE{0, 102, 0, 102};
constexpr Motion GROW{Curve::Back, Ease::Out, 0.18};
constexpr Motion SHRINK{Curve::Sine, Ease::Out, 0.1};
constexpr Seconds FADE_TIME = 0.1;
constexpr double STICK_DEADZONE = 0.8;

// The close hint beyond the ring's lower right corner, and its text beyond the hint.
constexpr double HINT_GAP = 10;
constexpr Vec2 HINT_TEXT_SIZE{43, 24};
constexpr double HINT_TEXT_OUTLINE_TRANSPARENCY = 0; // a white text over the world, speech bubbles too

struct HintLook {
    double size;
    int fontSize;
    const char* image;
};

constexpr HintLook HINT_LOOK{60, 24, "qmrasset://textures/ui/Settings/Help/BButtonDark.png"};
constexpr HintLook TEN_FOOT_HINT_LOOK{90, 36, "qmrasset://textures/ui/Settings/Help/BButtonDark@2x.png"};

const HintLook& hintLook(bool isTenFoot)
{
    return isTenFoot ? TEN_FOOT_HINT_LOOK : HINT_LOOK;
}

constexpr Dim2 centered(const Dim2& size)
{
    // Half the parent less half the size: 408 pixels give an offset of -204 from the middle on
    // both axes.
    return Dim2{0.5, 0, 0.5, 0} - size * 0.5;
}

// The share of its full size at which the open ring and its hint fit into the area, centred: 1 wherever they fit.
double fitScale(Vec2 area, const HintLook& hint)
{
    // The hint hangs out on one side only, but the ring stays centred, so the larger half has to
    // fit into half the area. With the smaller hint the halves are 204 + 10 + 60 + 10 + 43 = 327
    // and 204 + 10 + 60 = 274. An area of 480 by 320 then gives min(240 / 327, 160 / 274), about
    // 0.58.
    const Vec2 halfExtent{OPEN_SIDE / 2 + HINT_GAP + hint.size + HINT_GAP + HINT_TEXT_SIZE.X,
                          OPEN_SIDE / 2 + HINT_GAP + hint.size};
    return std::clamp(std::min(area.X / 2 / halfExtent.X, area.Y / 2 / halfExtent.Y), 0.0, 1.0);
}

Ref<ImageLabel> makeCloseHint(const HintLook& look)
{
    return Create<ImageLabel>({
        prop::Name = "CloseHint",
        prop::BackgroundTransparency = 1,
        prop::Image = look.image,
        Create<TextLabel>({
            prop::Name = "closeHintText",
            prop::BackgroundTransparency = 1,
            prop::Text = "Back",
            prop::Font = Font::SansBold,
            prop::TextColor = WHITE,
            prop::OutlineTransparency = HINT_TEXT_OUTLINE_TRANSPARENCY,
            prop::TextAlignX = AlignX::Left,
        }),
    });
}

void fitCloseHint(ImageLabel& hint, const HintLook& look, double scale)
{
    Set(refOf(hint), {
                         prop::Position = {1, HINT_GAP * scale, 1, HINT_GAP * scale},
                         prop::Size = Dim2::pixels(Vec2{look.size, look.size} * scale),
                     });
    Set(hint.findChild<TextLabel>("closeHintText"),
        {
            prop::Position = {1, HINT_GAP * scale, 0.5, -HINT_TEXT_SIZE.Y / 2 * scale},
            prop::Size = Dim2::pixels(HINT_TEXT_SIZE * scale),
            prop::FontSize = scaledFontSize(look.fontSize, scale),
        });
}

bool isAvailable(Slot slot, const CoreSwitches& switches, bool isTenFoot)
{
    // Settings and Leave Game fall to the default and can't be switched off, so the ring keeps at
    // least two enabled sectors.
    switch (slot) {
    case Slot::PlayerList: return switches.isOn(CoreGuiType::PlayerList);
    case Slot::Notifications: return !isTenFoot;
    case Slot::Backpack: return switches.isOn(CoreGuiType::Backpack);
    case Slot::Chat: return switches.isOn(CoreGuiType::Chat) && !isTenFoot;
    default: return true;
    }
}

} // namespace

RadialMenu::RadialMenu(Client& client)
    : client(client),
      isTenFoot(quelmar::isTenFoot(client)),
      frame(Create<Frame>({
          prop::Name = "GamepadSettingsFrame",
          prop::Visible = false,
          prop::Position = centered(CLOSED_SIZE),
          prop::Size = CLOSED_SIZE,
          prop::BackgroundTransparency = 1,
          prop::BorderWidth = 0,
          prop::Parent = client.root,
      })),
      closeHint(makeCloseHint(hintLook(isTenFoot)))
{
    for (const Slot slot : SLOTS)
        addSector(slot);
    fitCloseHint(*closeHint, hintLook(isTenFoot), 1);
    closeHint->Parent = frame;
    client.selection.addParentGroup(client.newGuid(), frame);

    // Called once by hand, since the event reports only later changes, and after the loop above,
    // since it goes through the sectors.
    followSwitches();
    client.switches.Changed.connect(this, &RadialMenu::followSwitches);
    // Covers every way of hiding the frame. After close() it runs again when the shrinking ends,
    // on actions that are already unbound.
    frame->Visible.onChange([this](bool visible) {
        if (!visible)
            unbindAllRadialActions();
    });
}

void RadialMenu::toggle()
{
    if (frame->Visible)
        close(MenuFlag::Clear);
    else
        open();
}

void RadialMenu::open()
{
    for (const auto& sector : sectors)
        sector->icon->Visible = true;

    const auto showMouseIcon = [&input = client.input] {
        input.MouseIconOverride = input.LastInputType == InputType::Gamepad1 ? MouseIcon::Hidden : MouseIcon::Shown;
    };
    showMouseIcon();
    // Follows a change of device while the ring is open: the pointer is hidden for the gamepad and
    // shown for anything else.
    whileOpen += client.input.LastInputType.onChange(showMouseIcon);

    frame->Visible = true;
    fadeSectors(1, 0);
    growToFit();
    // A window resized while the ring is open gets it fitted anew, so that no sector and no hint is cut off.
    whileOpen += client.root->AbsoluteSize.onChange(this, &RadialMenu::growToFit);
    setSelectedRadialButton(std::nullopt);
    client.gui.MenuIsOpen = true;
    // Has to come before Opened: the owner answers that event by binding its toggle again, which
    // must lie above the action that swallows the gamepad, or Start could not close the ring.
    bindActions();
    Opened.fire();
}

// The share of its full size at which the ring is drawn on the present screen.
double RadialMenu::fitContents()
{
    const double scale = fitScale(client.root->AbsoluteSize, hintLook(isTenFoot));
    for (const auto& sector : sectors)
        sector->fit(scale);
    fitCloseHint(*closeHint, hintLook(isTenFoot), scale);
    return scale;
}

// Replaces a growth in progress.
void RadialMenu::growToFit()
{
    // The contents get their final pixel layout at once, and only the frame grows towards it. At a
    // scale of 0.584 the open side is about 238 pixels.
    const Dim2 openSize = Dim2::pixels(Vec2{OPEN_SIDE, OPEN_SIDE} * fitContents());
    frame->tweenSizeAndPosition(openSize, centered(openSize), GROW);
}

void RadialMenu::close(MenuFlag flag)
{
    // Icons are laid out in pixels and would neither shrink with the frame nor fade with the
    // buttons, so they vanish at once.
    for (const auto& sector : sectors) {
        sector->icon->Visible = false;
        sector->label->Visible = false;
    }
    // Dropped before the shrinking starts, so that a resize can't make the ring grow again and a
    // late change of device can't undo the mouse icon set below. It also makes the sectors ignore
    // clicks from here on.
    whileOpen.clear();
    client.input.MouseIconOverride = MouseIcon::GameDecides;

    fadeSectors(0, 1);
    // The menu flag and the frame change only when the shrinking has ended. With Keep, the flag
    // stays set for the view that takes it over.
    frame->tweenSizeAndPosition(CLOSED_SIZE, centered(CLOSED_SIZE), SHRINK, [this, flag] {
        if (flag == MenuFlag::Clear)
            client.gui.MenuIsOpen = false;
        frame->Visible = false;
    });
    unbindAllRadialActions();
}

void RadialMenu::addSector(Slot slot)
{
    // The handlers below hold a reference to the sector, which stays valid while the vector grows
    // because each sector is allocated on its own.
    Sector& sector = *sectors.emplace_back(std::make_unique<Sector>(client, slot));
    sector.button->Parent = frame;
    sector.hitArea->PointerEntered.connect([this, &sector] {
        if (sector.isEnabled())
            setSelectedRadialButton(sector.slot);
    });
    sector.hitArea->PointerLeft.connect([this] { setSelectedRadialButton(std::nullopt); });
    sector.hitArea->Clicked.connect([this, &sector] {
        // A highlight can outlast the start of closing, so being selected is not enough: the ring
        // must also still be open. Disabled sectors are not selected by the pointer and therefore
        // not chosen.
        if (sector.isSelected() && !whileOpen.empty())
            Chosen.fire(sector.slot);
    });
}

void RadialMenu::followSwitches()
{
    for (const auto& sector : sectors)
        sector->setButtonEnabled(isAvailable(sector->slot, client.switches, isTenFoot));
}

void RadialMenu::setSelectedRadialButton(std::optional<Slot> slot)
{
    // An empty slot equals none of the sectors' slots and so clears the selection.
    for (const auto& sector : sectors)
        sector->showSelected(sector->slot == slot);
}

void RadialMenu::activateSelectedRadialButton()
{
    if (const auto selected = std::ranges::find_if(sectors, &Sector::isSelected); selected != sectors.end())
        Chosen.fire((*selected)->slot);
}

void RadialMenu::selectByStick(const Input& input)
{
    // Inside the dead zone the selection stays as it is, so the stick can be let go before the
    // accept button is pressed.
    if (!(input.position.length() > STICK_DEADZONE))
        return;
    std::vector<Slot> enabled;
    for (const auto& sector : sectors) {
        if (sector->isEnabled())
            enabled.push_back(sector->slot);
    }
    // X comes first, which measures clockwise from straight up: up is 0, right is 90 and left is
    // -90.
    const double angle = std::atan2(input.position.X, input.position.Y) * 180 / std::numbers::pi;
    setSelectedRadialButton(getSelectedObjectFromAngle(angle, enabled));
}

void RadialMenu::fadeSectors(double from, double to)
{
    for (const auto& sector : sectors)
        TweenProperty(client, sector->button, sector->button->ImageTransparency, from, to, FADE_TIME, GetEaseOutQuad());
}

void RadialMenu::bindActions()
{
    client.selection.NavigationEnabled = false;
    // The catch-all goes first, so that the particular actions bound after it lie above it and
    // still get their keys.
    client.actions.swallow("doNothingAction", {InputType::Gamepad1});
    client.actions.bindPress("RadialSelectAccept", {Key::PadA}, [this] { activateSelectedRadialButton(); });
    client.actions.bindPress("RadialSelectCancel", {Key::PadB}, [this] { close(MenuFlag::Clear); });
    client.actions.bind("RadialSelectAction", {Key::LeftStick}, [this](const Input& input) { selectByStick(input); });
    client.actions.swallow("Thumbstick2RadialAction", {Key::RightStick});
}

void RadialMenu::unbindAllRadialActions()
{
    client.selection.NavigationEnabled = true;
    // These names must match those in bindActions(); one left out would stay bound after closing.
    // The owner's toggle is not among them and goes on working.
    for (const char* name : {"doNothingAction", "RadialSelectAccept", "RadialSelectCancel", "RadialSelectAction",
                             "Thumbstick2RadialAction"})
        client.actions.unbind(name);
}

} // namespace quelmar::radial
