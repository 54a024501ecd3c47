/*
 * Shows the local player's name and health bar and flashes the hurt overlay on a heavy hit. The
 * parts come either from the television interface or from the normal layout, and the rest of the
 * code treats both alike. Each new character is watched for its Vitals, whose health changes then
 * drive the bar until another Vitals takes over. The handlers point at this object, so it must not
 * move.
 */
#include "CoreScripts/Topbar/NameHealthItem.h"

#include "CoreScripts/Topbar/HealthColor.h"
#include "CoreScripts/Topbar/Icon.h"
#include "common/HurtOverlay.h"

namespace quelmar::topbar {
namespace {

constexpr double USERNAME_CONTAINER_WIDTH = 170;
constexpr double MARGIN = 7;
constexpr double NAME_HEIGHT = 22;
constexpr double BAR_HEIGHT = 3;
constexpr double BAR_RISE = 9; // of its top, above the item's bottom
constexpr Color HEALTH_BACKGROUND_COLOR = Color::rgb(228, 236, 246);

// The returned parts are listed in the order of the HealthBar's fields: container, name, bar,
// fill.
TenFootInterface::HealthBar createNormalHealthBar(const std::string& playerName)
{
    const auto username = makeItemText("Username", Font::SansBold);
    Set(username, {prop::Position = {0, MARGIN, 0, 0}, prop::Text = playerName, prop::TextAlignX = AlignX::Left});
    const auto fill = Create<Frame>({
        prop::Name = "HealthFill",
        prop::Size = FULL_SIZE,
        prop::BackgroundColor = HEALTH_GREEN,
        prop::BorderWidth = 0,
    });
    const auto bar = Create<Frame>({
        prop::Name = "HealthContainer",
        prop::Position = {0, MARGIN, 1, -BAR_RISE},
        prop::Size = {1, -2 * MARGIN, 0, BAR_HEIGHT},
        prop::BackgroundColor = HEALTH_BACKGROUND_COLOR,
        prop::BorderWidth = 0,
        fill,
    });
    return {Set(makeItemButton("NameHealthContainer", USERNAME_CONTAINER_WIDTH), {username, bar}), username, bar, fill};
}

TenFootInterface::HealthBar makeParts(Client& client)
{
    auto& tenFoot = client.require<TenFootInterface>();
    return tenFoot.IsEnabled() ? tenFoot.CreateHealthBar() : createNormalHealthBar(client.localPlayer->Name);
}

} // namespace

NameHealthItem::NameHealthItem(Client& client)
    : client(client), parts(makeParts(client)), hurtOverlay(Set(makeHurtOverlay(client), {prop::Parent = client.root}))
{
    parts.container->Active = true; // the television's is made inactive, and would get no click
    // Connected before the present character is looked up, so that one that already exists and one
    // that comes later are both handled.
    client.localPlayer->CharacterAdded.connect(this, &NameHealthItem::watchCharacter);
    if (const Ref<Model> character = client.localPlayer->Character)
        watchCharacter(character);
}

// Without the bar the name takes the item's full height and is centred; with it the name keeps to
// the upper 22 pixels.
void NameHealthItem::SetHealthbarEnabled(bool enabled)
{
    parts.healthContainer->Visible = enabled;
    parts.username->Size = {Dim{1, -2 * MARGIN}, enabled ? Dim{0, NAME_HEIGHT} : Dim{1, 0}};
    parts.username->TextAlignY = enabled ? AlignY::Bottom : AlignY::Center;
}

void NameHealthItem::SetNameVisible(bool visible)
{
    parts.username->Visible = visible;
}

void NameHealthItem::watchCharacter(const Ref<Model>& character)
{
    const auto lookAgain = [this, character] { followVitalsOf(*character); };
    // Ends the watch on the previous character, whose late changes could otherwise pull the bar
    // back to it.
    characterWatch.clear();
    // The Vitals may arrive after the character or be replaced, so each change among the children
    // prompts another look.
    characterWatch += character->ChildAdded.connect(lookAgain);
    characterWatch += character->ChildRemoved.connect(lookAgain);
    lookAgain();
}

void NameHealthItem::followVitalsOf(const Model& character)
{
    // Nothing to do while the followed Vitals still belongs to this character. Once it has been
    // removed, its parent differs and the search runs again.
    if (followed && followed->Parent.get().get() == &character)
        return;
    const auto vitals = character.findChildOfClass<Vitals>();
    if (!vitals)
        return;
    followed = vitals;
    // Set before showHealth, so that the first drop is 0. Otherwise going from an old character at
    // 100 to a new one at 20 would count as a hit of 80.
    lastHealth = vitals->Health;
    healthWatch.disconnect();
    healthWatch = vitals->Health.onChange(this, &NameHealthItem::showHealth);
    showHealth();
}

// Needs followed to be set, which followVitalsOf does before it connects or calls this.
void NameHealthItem::showHealth()
{
    const double health = followed->Health;
    const double maxHealth = followed->MaxHealth;
    // Stores the new health and yields the old in one step: from 100 to 60 the drop is 40, and
    // healing gives a negative one.
    const double drop = std::exchange(lastHealth, health) - health;
    // Full health is excluded, so health that falls along with a lowered maximum does not flash.
    if (isHeavyHit(drop, maxHealth) && health != maxHealth && client.switches.isOn(CoreGuiType::Health))
        AnimateHurtOverlay(hurtOverlay);

    const double share = healthShare(health, maxHealth);
    parts.healthFill->Size = {share, 0, 1, 0};
    parts.healthFill->BackgroundColor = HealthbarColorTransferFunction(share);
}

} // namespace quelmar::topbar
