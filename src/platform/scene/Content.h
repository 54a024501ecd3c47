// The further kinds of object that game content is made of.
#pragma once

#include "platform/scene/Part.h"
#include "platform/tree/ValueObjects.h"

namespace quelmar {

// Its top falls from the back edge to the front.
class WedgePart : public Class<WedgePart, Part> {
public:
    static constexpr std::string_view ClassName = "WedgePart";
};

// Its top falls from the front left corner to the back and to the right.
class CornerWedgePart : public Class<CornerWedgePart, Part> {
public:
    static constexpr std::string_view ClassName = "CornerWedgePart";
};

// Takes no sitter while it holds a joint named "SeatWeld".
class SeatPart : public Class<SeatPart, Part> {
public:
    static constexpr std::string_view ClassName = "SeatPart";
};

// Gives its parent part the shape of a mesh asset.
class Mesh : public Class<Mesh, Object> {
public:
    static constexpr std::string_view ClassName = "Mesh";

    Property<std::string> Address{this, "Address"};
    Property<Vec3> Scale{this, "Scale", {1, 1, 1}};
};

// A picture on its parent part.
class Decal : public Class<Decal, Object> {
public:
    static constexpr std::string_view ClassName = "Decal";

    Property<double> Transparency{this, "Transparency"};
};

// A game's own script. The engine starts it when it enters the workspace enabled.
class GameScript : public Class<GameScript, Object> {
public:
    static constexpr std::string_view ClassName = "GameScript";

    Property<bool> Disabled{this, "Disabled"};
};

// In effect while it is a child of the world's lighting.
class Sky : public Class<Sky, Object> {
public:
    static constexpr std::string_view ClassName = "Sky";
};

class Vec3Value : public Class<Vec3Value, ValueOf<Vec3>> {
public:
    static constexpr std::string_view ClassName = "Vec3Value";
};

enum class JointKind {
    Weld,       // such as touching surfaces make
    ManualWeld, // placed by an author
    Rotation,
};

// Holds its parent part to another.
class Joint : public Class<Joint, Object> {
public:
    static constexpr std::string_view ClassName = "Joint";

    Property<JointKind> Kind{this, "Kind"};
    Link<Part> Other{this, "Other"};
};

} // namespace quelmar
