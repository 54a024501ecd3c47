// A building site: a game without scripts, a tool mouse that tests point by hand, and the stamping library.
#pragma once

#include "Libraries/QmrStamper/Geometry.h"
#include "Libraries/QmrStamper/QmrStamper.h"
#include "platform/scene/Content.h"
#include "platform/scene/SelectionBox.h"
#include "platform/scene/ToolMouse.h"
#include "support/Play.h"

namespace quelmar {

// GoogleTest looks PrintTo up in the namespace of the argument's type, so both overloads stand
// here and not in quelmar::test.
inline void PrintTo(const Vec3& v, std::ostream* out)
{
    *out << '(' << v.X << ", " << v.Y << ", " << v.Z << ')';
}

inline void PrintTo(const Cell& cell, std::ostream* out)
{
    PrintTo(Vec3{cell.X, cell.Y, cell.Z}, out);
}

} // namespace quelmar

namespace quelmar::test {

// Uses the printed point as its description and accepts distances under 1e-6, so that rounding in
// a computed position does not fail a test.
MATCHER_P(IsAt, point, testing::PrintToString(point))
{
    return (arg - point).length() < 1e-6;
}

template <class T = Part>
Ref<Part> block(const Vec3& center = {}, const Vec3& size = CELL_SIZE)
{
    return Create<T>({prop::Placement = {center}, prop::Size = size});
}

template <class T>
Ref<T> tagged(const std::string& name, const auto& value)
{
    return Create<T>({prop::Name = name, prop::Value = value});
}

inline Ref<Object> marker(const std::string& name = "QuelmarModel")
{
    return tagged<BoolValue>(name, false);
}

inline Vec3 centerOf(const Ref<Object>& solid)
{
    return regionOf(solid).Placement.Position;
}

// Holds what the stamping tests share: start() hands a model to the library and fills control,
// pointAt() moves the ghost, and click() reports whether it was stamped. Calls that use control,
// such as release() and reload(), need start() first.
class Site : public testing::Test {
protected:
    // Ann stands out of the way.
    Site() { transform(play.player->Character.get(), {{-100, 0, -100}}); }

    template <class T>
    Ref<T> put(const Ref<T>& object)
    {
        object->Parent = workspace;
        return object;
    }

    void start(const Ref<Object>& model, const Ref<Object>& into = nullptr, const Ref<Part>& region = nullptr)
    {
        play.run([&] { control = library.SetupStamperDragger(model, mouse, into, region, [this] { ++failures; }); });
    }

    // Looks at the point from that direction, by default from above.
    void pointAt(const Vec3& point, const Vec3& from = {0, 1, 0})
    {
        // The camera and the mouse ray share one origin, 50 times the direction away: the point
        // {2, 2, 2} seen from above is viewed from {2, 52, 2}. Both are set before Moved fires, so
        // that its handlers find the new aim.
        play.client.camera->Placement = Pose::lookingAt(point + from * 50, point);
        mouse->aim(point + from * 50, -from);
        mouse->Moved.fire();
    }

    void pointAtCell(int x, int z) { pointAt(Terrain::centerOf({x, 0, z})); }
    void key(const std::string& character) { mouse->KeyPressed.fire(character); }

    bool release()
    {
        mouse->Released.fire();
        return control->Stamped->Value;
    }

    bool click()
    {
        mouse->Pressed.fire();
        return release();
    }

    void reload()
    {
        play.run([&] { control->ReloadModel(); });
    }

    // The latest ghost, stamped or not.
    Ref<Object> ghost() const { return mouse->TargetFilter.get(); }

    Ref<SelectionBox> outline(std::string_view name) const
    {
        return play.client.screen.playerGui->findChild<SelectionBox>(name);
    }
    bool isFlashing() const { return outline("SelectionBox") != nullptr; }
    std::string lastWaypoint() const
    {
        return play.calls("SetWaypoint").at(play.calls("SetWaypoint").size() - 1).at(0).toText();
    }

    // Members are initialised in this order, so play has to precede workspace, terrain and
    // library, which are taken from it.
    Play play{BARE};
    const Ref<Workspace> workspace = play.world->workspace;
    const Ref<Terrain> terrain = Terrain::of(*workspace);
    const Ref<ToolMouse> mouse = Create<ToolMouse>();
    QmrStamper& library = play.client.loadLibrary<QmrStamper>();
    Ref<StamperControl> control;
    int failures = 0;
};

} // namespace quelmar::test
