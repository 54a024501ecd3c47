/*
 * Builds a named figure from six boxes and a Vitals object, and works out from an index where a
 * figure is to stand.
 */
#include "local/Figure.h"

#include <numeric>

namespace quelmar::host {
namespace {

constexpr std::size_t SHIRT_COLORS = 7; // the bright beginning of the palette

Ref<Part> makeBox(const std::string& name, const Vec3& center, const Vec3& size, const PaletteColor& paint)
{
    return Create<Part>({prop::Name = name, prop::Placement = {center}, prop::Size = size, prop::Paint = paint});
}

} // namespace

Ref<Model> makeFigure(const std::string& name, const Vec3& feet)
{
    // The same name gives the same shirt: "Ab" sums to 65 + 98 = 163, and 163 % 7 picks colour 2.
    const auto shirt = PaletteColor::all()[std::accumulate(name.begin(), name.end(), std::size_t{}) % SHIRT_COLORS];
    const auto skin = PaletteColor::named("Brick yellow");
    // Heights are box centres above `feet`: the legs span 0 to 1.6, the torso 1.6 to 3.6 and the
    // head 3.6 to 5.
    return Create<Model>({
        prop::Name = name,
        makeBox("Head", feet + Vec3{0, 4.3, 0}, {1.4, 1.4, 1.4}, skin),
        makeBox("Torso", feet + Vec3{0, 2.6, 0}, {2.2, 2, 1.2}, shirt),
        makeBox("LeftArm", feet + Vec3{-1.5, 2.65, 0}, {0.7, 1.9, 0.8}, skin),
        makeBox("RightArm", feet + Vec3{1.5, 2.65, 0}, {0.7, 1.9, 0.8}, skin),
        makeBox("LeftLeg", feet + Vec3{-0.52, 0.8, 0}, {0.9, 1.6, 1}, {}),
        makeBox("RightLeg", feet + Vec3{0.52, 0.8, 0}, {0.9, 1.6, 1}, {}),
        Create<Vitals>(),
    });
}

Vec3 standingPlace(int index)
{
    constexpr int PER_ROW = 6;
    constexpr double SPACING = 8;
    if (index == 0)
        return {};
    // Odd places go right, even ones left, and odd rows shift inwards by half a space: place 1 is
    // at x 8, z -3, and place 7 at x 4, z -11.
    const int row = (index - 1) / PER_ROW;
    const int outwards = (index - 1) % PER_ROW / 2 + 1;
    const double side = index % 2 == 0 ? -1 : 1;
    return {side * (outwards - row % 2 * 0.5) * SPACING, 0, -3 * outwards - row * SPACING};
}

} // namespace quelmar::host
