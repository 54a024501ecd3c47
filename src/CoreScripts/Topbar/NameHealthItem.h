// The local player's name above their health bar; on a television, the large health bar at the top right.
#pragma once

#include "CoreScripts/Topbar/Strip.h"
#include "Modules/TenFootInterface/TenFootInterface.h"

namespace quelmar::topbar {

class NameHealthItem {
public:
    explicit NameHealthItem(Client& client);

    const Ref<ImageButton>& instance() const { return parts.container; }

    void SetHealthbarEnabled(bool enabled);
    void SetNameVisible(bool visible);

private:
    void watchCharacter(const Ref<Model>& character);
    void followVitalsOf(const Model& character);
    void showHealth();

    Client& client;
    const TenFootInterface::HealthBar parts;
    const Ref<ImageLabel> hurtOverlay;
    Ref<Vitals> followed;
    double lastHealth = 0;
    Connection healthWatch;
    Connections characterWatch;
};

} // namespace quelmar::topbar
