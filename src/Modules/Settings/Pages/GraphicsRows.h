// The rows "Graphics Mode" and "Graphics Quality": the engine chooses the quality, or the user does in ten steps.
#pragma once

#include "Modules/Settings/Utility/Utility.h"

namespace quelmar {
class Renderer;
}

namespace quelmar::menu {

class GraphicsRows {
public:
    GraphicsRows(Utility& kit, SettingsPage& page);
    GraphicsRows(const GraphicsRows&) = delete;

private:
    void applyMode();
    void SetGraphicsQuality(int step);

    UserSettings& settings;
    Renderer& renderer;
    Selector& mode;
    const SettingsRow<Slider> quality;
};

} // namespace quelmar::menu
