/*
 * Builds the scene from anchored blocks: two towers with a wall between them, some trees and two
 * coloured cubes. Trees and towers are stacked from one foot point, where the offset of a block is
 * the height at which the one below it ends.
 */
#include "games/sample/Sample.h"

namespace quelmar::host::sample {
namespace {

// `foot` is the middle of its underside.
Ref<Part> makeBlock(const Vec3& foot, const Vec3& size, std::string_view paint)
{
    // Placement is the centre, hence the rise by half the height: a block 16 high with its foot at
    // 0 is centred at 8.
    return Create<Part>({
        prop::Placement = {foot + Vec3{0, size.Y / 2, 0}},
        prop::Size = size,
        prop::Paint = PaletteColor::named(paint),
        prop::Anchored = true,
    });
}

Ref<Model> makeTree(const Vec3& foot)
{
    return Create<Model>({
        prop::Name = "Tree",
        makeBlock(foot, {1.6, 5, 1.6}, "Brick yellow"),
        makeBlock(foot + Vec3{0, 5, 0}, {8, 4, 8}, "Bright green"),
        makeBlock(foot + Vec3{0, 9, 0}, {5, 3, 5}, "Bright green"),
    });
}

Ref<Model> makeTower(const Vec3& foot, std::string_view teamPaint)
{
    return Create<Model>({
        prop::Name = "Tower",
        makeBlock(foot, {10, 16, 10}, "Grey"),
        makeBlock(foot + Vec3{0, 0, 5}, {3.5, 6, 0.6}, teamPaint),
        makeBlock(foot + Vec3{0, 16, 0}, {12, 2.5, 12}, teamPaint),
        makeBlock(foot + Vec3{0, 18.5, 0}, {0.5, 9, 0.5}, "White"),
        makeBlock(foot + Vec3{2.75, 24, 0}, {5, 3, 0.3}, teamPaint),
    });
}

} // namespace

void addScenery(LocalClient& local)
{
    // The wall is 50 long and reaches from -25 to 25, where the bodies of the towers begin: 30 - 5
    // = 25. Moving a tower means changing the wall too.
    Create<Model>({
        prop::Name = "Scenery",
        makeTower({-30, 0, -52}, "Bright red"),
        makeTower({30, 0, -52}, "Bright blue"),
        makeBlock({0, 0, -54}, {50, 7, 3}, "Grey"),
        makeTree({-46, 0, -28}),
        makeTree({-62, 0, -84}),
        makeTree({48, 0, -32}),
        makeTree({66, 0, -92}),
        makeBlock({-13, 0, -30}, {4, 4, 4}, "Bright orange"),
        makeBlock({15, 0, -34}, {4, 4, 4}, "Bright yellow"),
        prop::Parent = local.game.world->workspace,
    });
}

} // namespace quelmar::host::sample
