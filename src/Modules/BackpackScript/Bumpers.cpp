#include "Modules/BackpackScript/Bumpers.h"

namespace quelmar::backpack {
namespace {

constexpr const char* EQUIP_ACTION = "QMRHotbarEquip";
constexpr Seconds MAX_EQUIP_DELTA_TIME = 0.06; // between the two presses of a chord

} // namespace

Bumpers::Bumpers(Client& client, Slots& slots, Equipment& equipment)
    : client(client), slots(slots), equipment(equipment)
{
}

void Bumpers::bind()
{
    // Binding again would take the bumpers from a menu that has bound them since.
    if (!client.actions.isBound(EQUIP_ACTION))
        client.actions.bind(EQUIP_ACTION, {Key::PadL1, Key::PadR1}, bindMethod(this, &Bumpers::changeToolFunc));
}

void Bumpers::unbind()
{
    client.actions.unbind(EQUIP_ACTION);
    ++turn;
}

void Bumpers::changeToolFunc(const Input& input)
{
    if (!input.began())
        return;
    const Seconds now = client.tasks.now();
    const bool isChord = input.key != lastBumper && now - lastPressTime <= MAX_EQUIP_DELTA_TIME;
    lastBumper = input.key;
    lastPressTime = now;
    const auto ownTurn = ++turn;
    if (isChord) {
        equipment.UnequipAllTools();
        return;
    }

    client.tasks.delay(MAX_EQUIP_DELTA_TIME, [this, ownTurn, direction = input.key == Key::PadL1 ? -1 : 1] {
        if (const auto slot = ownTurn == turn ? nextSlot(direction) : nullptr)
            equipment.toggle(slot->tool());
    });
}

// The neighbour of the equipped slot, which is that slot itself when it is alone. With nothing equipped, the slot
// that was equipped last, else the first.
Ref<Slot> Bumpers::nextSlot(int direction) const
{
    std::vector<Ref<Slot>> filled;
    std::ranges::copy_if(slots.hotbar(), std::back_inserter(filled),
                         [](const auto& slot) { return bool(slot->tool()); });
    if (filled.empty())
        return nullptr;

    if (const auto equipped = std::ranges::find_if(filled, &Slot::IsEquipped); equipped != filled.end()) {
        const auto count = std::ssize(filled);
        return filled.begin()[(equipped - filled.begin() + direction + count) % count];
    }
    const auto last = std::ranges::find(filled, slots.lastEquippedSlot());
    return last != filled.end() ? *last : filled.front();
}

} // namespace quelmar::backpack
