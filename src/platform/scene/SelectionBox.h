// An outline that the engine draws around a part or a model.
#pragma once

#include "platform/scene/Part.h"

namespace quelmar {

// Drawn while it lies in the workspace or in a GUI container. Its target need not be in the world.
class SelectionBox : public Class<SelectionBox, Object> {
public:
    static constexpr std::string_view ClassName = "SelectionBox";

    Property<Ref<Object>> Target{this, "Target"};
    Property<PaletteColor> Paint{this, "Paint", PaletteColor::named("Bright blue")};
    Property<double> Transparency{this, "Transparency"};
    Property<bool> Visible{this, "Visible", true};
};

} // namespace quelmar
