// The ring itself: opening, closing and choosing a sector. What a sector does is its owner's business.
#pragma once

#include "CoreScripts/GamepadMenu/Sector.h"

namespace quelmar::radial {

class RadialMenu {
public:
    // What becomes of the platform's menu-open flag when the ring has closed.
    enum class MenuFlag { Clear, Keep };

    explicit RadialMenu(Client& client);

    // Open and closed are told apart by the frame, which stays visible while it shrinks.
    void toggle();
    void close(MenuFlag flag);

    Event<> Opened;
    Event<Slot> Chosen;

private:
    void open();
    double fitContents();
    void growToFit();
    void addSector(Slot slot);
    void followSwitches();
    void setSelectedRadialButton(std::optional<Slot> slot);
    void activateSelectedRadialButton();
    void selectByStick(const Input& input);
    void fadeSectors(double from, double to);
    void bindActions();
    void unbindAllRadialActions();

    Client& client;
    const bool isTenFoot;
    const Ref<Frame> frame;
    const Ref<ImageLabel> closeHint;
    std::vector<std::unique_ptr<Sector>> sectors;
    Connections whileOpen;
};

} // namespace quelmar::radial
