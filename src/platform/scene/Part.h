// The boxes that the scene is made of, and the models that group them.
#pragma once

#include "platform/scene/Palette.h"
#include "platform/scene/Space.h"
#include "platform/tree/Create.h"

#include <array>

namespace quelmar {

QUELMAR_PROP(Size, Dim2) // a part's size is written `prop::Size = Vec3{...}`
QUELMAR_PROP(Placement, Pose)
QUELMAR_PROP(Paint, PaletteColor)
QUELMAR_PROP(Transparency, double)
QUELMAR_PROP(Anchored, bool)
QUELMAR_PROP(Collides, bool)
QUELMAR_PROP(Locked, bool)

enum class PartMaterial { Plastic, Wood, Stone, Metal };

// A side of a box, in the box's own axes.
enum class Face { Top, Bottom, Left, Right, Front, Back };

// What a side of a part does about a part that touches it.
enum class Surface { Smooth, Joining, Unjoinable };

struct Surfaces {
    static constexpr std::string_view TypeName = "Surfaces";

    constexpr Surface& operator[](Face face) { return byFace[static_cast<std::size_t>(face)]; }
    constexpr Surface operator[](Face face) const { return byFace[static_cast<std::size_t>(face)]; }

    friend constexpr bool operator==(const Surfaces&, const Surfaces&) = default;

    std::array<Surface, 6> byFace{Surface::Joining, Surface::Joining};
};

class Part : public Class<Part, Object> {
public:
    static constexpr std::string_view ClassName = "Part";

    Property<Pose> Placement{this, "Placement"}; // of its centre
    Property<Vec3> Size{this, "Size", {4, 1, 2}};
    Property<PaletteColor> Paint{this, "Paint"};
    Property<PartMaterial> Material{this, "Material"};
    Property<quelmar::Surfaces> Surfaces{this, "Surfaces"};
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
