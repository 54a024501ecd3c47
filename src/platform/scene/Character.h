// What makes a model a character, and the tools that it carries.
#pragma once

#include "platform/scene/Part.h"

namespace quelmar {

QUELMAR_PROP(Icon, std::string)
QUELMAR_PROP(Tip, std::string)

// What the two kinds of tool share.
class CarriedTool : public Object {
public:
    Property<std::string> Icon{this, "Icon"};
};

// Equipped while it is a child of the character.
class Tool : public Class<Tool, CarriedTool> {
public:
    static constexpr std::string_view ClassName = "Tool";

    Property<std::string> Tip{this, "Tip"};
};

// The older kind, which stays in the tool container and is switched on there.
class ClassicTool : public Class<ClassicTool, CarriedTool> {
public:
    static constexpr std::string_view ClassName = "ClassicTool";

    Property<bool> Active{this, "Active"};

    void toggleSelection() { Active = !Active; }
};

// A player's carried, unequipped tools. Each respawn brings a new one.
class ToolContainer : public Class<ToolContainer, Object> {
public:
    static constexpr std::string_view ClassName = "ToolContainer";
};

// A character's health object: a child of the character's model, named after this class.
class Vitals : public Class<Vitals, Object> {
public:
    static constexpr std::string_view ClassName = "Vitals";

    Property<double> Health{this, "Health", 100};
    Property<double> MaxHealth{this, "MaxHealth", 100};
    Property<Vec3> CameraOffset{this, "CameraOffset"};
    Property<Ref<Part>> Seat{this, "Seat"}; // what the character sits on

    ObjectEvent<> Died{this, "Died"}; // once, when the health first reaches 0

    // Null for a model without one, and for no model.
    static Ref<Vitals> of(const Ref<Object>& character);

private:
    void afterPropertyWritten(const PropertyBase& written) override;

    bool hasDied = false;
};

} // namespace quelmar
