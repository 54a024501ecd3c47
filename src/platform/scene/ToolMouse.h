// The pointer as a tool sees it: a ray into the scene, with the input that the GUI did not take.
#pragma once

#include "platform/scene/Part.h"

namespace quelmar {

class ToolMouse : public Class<ToolMouse, Object> {
public:
    static constexpr std::string_view ClassName = "ToolMouse";
    static constexpr double REACH = 1000; // studs

    // Over the sky: the end of the ray, no target, and the face +X.
    struct Pick {
        Vec3 hit;
        Ref<Part> target; // the terrain for any of its cells
        Face face = Face::Right;
    };

    Link<Object> TargetFilter{this, "TargetFilter"}; // the ray passes through it and everything below it

    ObjectEvent<> Moved{this, "Moved"};
    ObjectEvent<> Pressed{this, "Pressed"}; // the primary button
    ObjectEvent<> Released{this, "Released"};
    ObjectEvent<std::string> KeyPressed{this, "KeyPressed"}; // one character

    // For the engine, before it fires an event.
    void aim(const Vec3& from, const Vec3& along);

    // What the ray meets as the scene stands now. Every part and cell counts as its whole box.
    Pick pick(const Object& workspace) const;

private:
    Vec3 origin;
    Vec3 direction{0, 1, 0};
};

} // namespace quelmar
