// The boxes that the scene is made of, and the models that group them.
#pragma once

#include "platform/scene/Palette.h"
#include "platform/scene/Space.h"
#include "platform/tree/Create.h"

namespace quelmar {

QUELMAR_PROP(Size, Dim2) // a part's size is written `prop::Size = Vec3{...}`
QUELMAR_PROP(Placement, Pose)
QUELMAR_PROP(Paint, PaletteColor)
QUELMAR_PROP(Transparency, double)
QUELMAR_PROP(Anchored, bool)
QUELMAR_PROP(Collides, bool)
QUELMAR_PROP(Locked, bool)

class Part : public Class<Part, Object> {
public:
    static constexpr std::string_view ClassName = "Part";

    Property<Pose> Placement{this, "Placement"}; // of its centre
    Property<Vec3> Size{this, "Size", {4, 1, 2}};
    Property<PaletteColor> Paint{this, "Paint"};
    Property<double> Transparency{this, "Transparency"};
    Property<bool> Anchored{this, "Anchored"};
    Property<bool> Collides{this, "Collides", true};
    Property<bool> Locked{this, "Locked"}; // against the build tools
};

class Model : public Class<Model, Object> {
public:
    static constexpr std::string_view ClassName = "Model";
};

} // namespace quelmar
