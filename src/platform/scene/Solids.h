// Measuring, moving and finding parts. A "solid" is a part, or a model or tool seen as the box around its parts.
#pragma once

#include "platform/scene/Part.h"
#include "platform/scene/Region.h"

namespace quelmar {

inline constexpr std::array<Vec3, 3> UNIT_AXES{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// Component by component.
Vec3 absolute(const Vec3& v);

// A direction of the world in the frame's own axes.
constexpr Vec3 toOwnAxes(const Pose& frame, const Vec3& direction)
{
    return {dot(direction, frame.Right), dot(direction, frame.Up), dot(direction, frame.Back)};
}

// About +Y, counter-clockwise as seen from above. Built from 0 and 1, so that no number of turns leaves the grid.
Pose quarterTurns(int count);

Vec3 normalOf(Face face);

// The face that a direction in the box's own axes points at most. A tie goes to the later axis.
Face faceTowards(const Vec3& direction);

// The objects of a class in the tree, its root included, parents before their children.
template <class T>
std::vector<Ref<T>> treeOf(const Ref<Object>& root)
{
    std::vector<Ref<T>> found;
    if (auto typed = as<T>(root))
        found.push_back(std::move(typed));
    for (const auto& object : root->descendants()) {
        if (auto typed = as<T>(object))
            found.push_back(std::move(typed));
    }
    return found;
}

inline bool isWithin(const Object& object, const Object& root)
{
    return &object == &root || object.isDescendantOf(root);
}

// A model's box has the axes of its first part, and so turns with it. Without parts it is empty, at the origin.
Region regionOf(const Ref<Object>& solid);

// The least box around the part that is square to the world.
Bounds boundsOf(const Part& part);

// Moves every part by one rigid motion, given in the world.
void transform(const Ref<Object>& solid, const Pose& motion);

// Turns the solid about its centre until its axes are the world's.
void resetOrientation(const Ref<Object>& solid);

// A copy whose joints hold the copy's own parts.
Ref<Object> cloneSolid(const Ref<Object>& solid);

// The parts that are in the workspace now, without the terrain, for any number of questions about where they are.
class PartQuery {
public:
    static constexpr std::size_t LIMIT = 100;

    // Leaves out `ignored` and everything below it.
    PartQuery(const Object& workspace, const Ref<Object>& ignored);

    const std::vector<Ref<Part>>& all() const { return parts; }

    // At most `LIMIT` of those that reach into the box.
    std::vector<Ref<Part>> inBox(const Bounds& box) const;

private:
    std::vector<Ref<Part>> parts;
};

} // namespace quelmar
