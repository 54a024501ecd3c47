/*
 * Gives the local player one tool for each row of a constant table, so another tool needs no more
 * than another row.
 */
#include "games/sample/Sample.h"

namespace quelmar::host::sample {
namespace {

struct Gear {
    const char* name;
    const char* tip;
    const char* icon;
};

constexpr Gear GEAR[]{
    {"Sword", "Swing at a rival", "qmrassetid://5001"},
    {"Lantern", "Light the way", "qmrassetid://5002"},
    {"Rope", "Climb the tower", "qmrassetid://5003"},
    {"Potion", "Back on your feet", "qmrassetid://5004"},
};

} // namespace

void addTools(LocalClient& local)
{
    const auto container = local.client.localPlayer->tools();
    // The result of Create is not kept; the Parent property is what puts the tool into the
    // container.
    for (const auto& [name, tip, icon] : GEAR)
        Create<Tool>({prop::Name = name, prop::Tip = tip, prop::Icon = icon, prop::Parent = container});
}

} // namespace quelmar::host::sample
