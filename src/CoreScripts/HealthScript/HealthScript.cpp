/*
 * Shows the local player's health as a bar made of three pictures and plays the hurt overlay on
 * heavy hits. The health switch decides whether the bar listens at all: startGui connects to the
 * current character and attaches the frame, while switching off drops the connections and detaches
 * it. A new character runs startGui again, so the watched vitals follow the player. Health changes
 * and death both lead to UpdateGui, which redraws the fill and compares the value with the last
 * one.
 */
#include "CoreScripts/HealthScript/HealthScript.h"

#include "common/HurtOverlay.h"
#include "platform/services/ContentService.h"

namespace quelmar {
namespace {

constexpr Vec2 BAR_SIZE{170, 15};
constexpr double CAP_WIDTH = 7;
// Two caps take 14 pixels, so from 15 on at least one pixel is left for the center.
constexpr double NARROWEST_WITH_BOTH_CAPS = 15;
constexpr double LOW_HEALTH = 0.25;
constexpr Color GREEN{0.2, 1, 0.2};
constexpr Color RED{1, 0.2, 0.2};
constexpr Color YELLOW{1, 1, 0.2};

// A rounded bar that fills its parent.
struct Pieces {
    // The caps keep their width and the center stretches: in a bar 170 pixels wide it starts at 7
    // and is 170 - 14 = 156 wide, which ends it at 163, where the right cap begins.
    explicit Pieces(const std::string& namePrefix)
        : left(make(namePrefix + "Left", "Left-Cap", {0, 0}, {0, CAP_WIDTH})),
          center(make(namePrefix + "Center", "Center", {0, CAP_WIDTH}, {1, -2 * CAP_WIDTH})),
          right(make(namePrefix + "Right", "Right-Cap", {1, -CAP_WIDTH}, {0, CAP_WIDTH}))
    {
    }

    static Ref<ImageLabel> make(const std::string& name, const std::string& picture, Dim x, Dim width)
    {
        return Create<ImageLabel>({
            prop::Name = name,
            prop::Position = {x, {}},
            prop::Size = {width, {1, 0}},
            prop::BackgroundTransparency = 1,
            prop::Image = "qmrasset://textures/ui/Health-BKG-" + picture + ".png",
        });
    }

    Ref<ImageLabel> left;
    Ref<ImageLabel> center;
    Ref<ImageLabel> right;
};

class ClassicHealthBar {
public:
    explicit ClassicHealthBar(Client& client);

private:
    void onSwitchChanged(CoreGuiType type, bool on);
    void startGui();
    void UpdateGui(double health);
    void drawFill(double fraction);

    Client& client;
    const Pieces fillPieces{"healthBar"};
    const Ref<ImageLabel> hurtOverlay;
    Ref<Frame> fill;
    Ref<Frame> gui;
    // UpdateGui reads through this, so it is connected and called only after startGui has found it
    // to be set.
    Ref<Vitals> vitals;
    double lastHealth = 0;
    Connections watching; // empty while the health display is switched off
};

ClassicHealthBar::ClassicHealthBar(Client& client) : client(client), hurtOverlay(makeHurtOverlay(client))
{
    const Pieces back("healthBarBack");
    fill = Create<Frame>({
        prop::Name = "HealthBar",
        prop::BackgroundTransparency = 1,
        prop::Clips = true,
        fillPieces.left,
        fillPieces.center,
        fillPieces.right,
    });
    gui = Create<Frame>({
        prop::Name = "HealthGui",
        prop::Size = FULL_SIZE,
        prop::BackgroundTransparency = 1,
        hurtOverlay,
        Create<Frame>({
            prop::Name = "HealthFrame",
            prop::Position = {0.5, -BAR_SIZE.X / 2, 1, -20},
            prop::Size = Dim2::pixels(BAR_SIZE),
            prop::BackgroundTransparency = 1,
            back.left,
            back.center,
            back.right,
            fill,
        }),
    });
    for (const auto& picture : {back.center, hurtOverlay})
        client.services.get<ContentService>().preload(picture->Image);

    client.switches.Changed.connect(this, &ClassicHealthBar::onSwitchChanged);
    if (client.switches.isOn(CoreGuiType::Health))
        startGui();
}

// A repeated switch-on is ignored while connections exist, so lastHealth is not reset. This relies
// on startGui leaving at least the CharacterAdded connection behind, even when it finds no vitals.
void ClassicHealthBar::onSwitchChanged(CoreGuiType type, bool on)
{
    if (type != CoreGuiType::Health && type != CoreGuiType::All)
        return;
    if (!on) {
        watching.clear();
        gui->Parent = nullptr;
    } else if (watching.empty()) {
        startGui();
    }
}

void ClassicHealthBar::startGui()
{
    // This method is also called by the connections it makes, so the old ones go first. Otherwise
    // the former character's changes would still drive the bar after a respawn.
    watching.clear();
    watching += client.localPlayer->CharacterAdded.connect(this, &ClassicHealthBar::startGui);
    const Ref<Model> character = client.localPlayer->Character;
    vitals = Vitals::of(character);
    // A character can arrive before its vitals do; a child added to it then brings another try.
    if (!vitals) {
        if (character)
            watching += character->ChildAdded.connect(this, &ClassicHealthBar::startGui);
        return;
    }

    watching += vitals->Health.onChange(this, &ClassicHealthBar::UpdateGui);
    watching += vitals->Died.connect([this] { UpdateGui(0); });
    gui->Parent = client.root;
    lastHealth = vitals->Health; // what the character starts with is no injury
    UpdateGui(lastHealth);
}

void ClassicHealthBar::UpdateGui(double health)
{
    drawFill(health / vitals->MaxHealth);
    // Old minus new: from 80 to 55 the drop is 25, and healing makes it negative. When Died
    // follows a change to 0 the drop is 0, so one death does not count as two hits.
    const double drop = std::exchange(lastHealth, health) - health;
    if (drop > 0 && isHeavyHit(drop, vitals->MaxHealth))
        AnimateHurtOverlay(hurtOverlay);
}

void ClassicHealthBar::drawFill(double fraction)
{
    // 0 / 0 is NaN, for which the comparison below is false, so without this test the bar would
    // turn red. Unknown health fills the bar in yellow instead.
    const bool isUnknown = std::isnan(fraction);
    for (const auto& piece : {fillPieces.left, fillPieces.center, fillPieces.right})
        piece->ImageColor = isUnknown ? YELLOW : fraction > LOW_HEALTH ? GREEN : RED;
    fill->Size = {isUnknown ? 1 : std::clamp(fraction, 0.0, 1.0), 0, 1, 0};

    // Read after the new size is set, because the pieces depend on the pixels that result. Of 170
    // pixels, 5% is 8.5: the left cap and a center of 1.5, without the right cap. At 2%, or 3.4
    // pixels, the left cap is alone and the fill's clipping cuts it.
    const double width = fill->AbsoluteSize->X;
    const bool hasBothCaps = width >= NARROWEST_WITH_BOTH_CAPS;
    fillPieces.center->Visible = width >= CAP_WIDTH;
    fillPieces.center->Size = {1, hasBothCaps ? -2 * CAP_WIDTH : -CAP_WIDTH, 1, 0};
    fillPieces.right->Visible = hasBothCaps;
}

} // namespace

void runHealthScript(Client& client, Script& script)
{
    // The setting is read when the script runs; a later change neither builds nor removes the bar.
    if (client.world->players->BuiltInHealthBar)
        script.keep<ClassicHealthBar>(client);
}

} // namespace quelmar
