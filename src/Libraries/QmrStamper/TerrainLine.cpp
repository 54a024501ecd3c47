#include "Libraries/QmrStamper/TerrainLine.h"

#include "Libraries/QmrStamper/Geometry.h"

namespace quelmar::stamper {
namespace {

constexpr std::size_t MAX_DIMENSIONS = 3;
constexpr double SHORTEST_SHOWN = 3; // studs
constexpr double ROUNDING = 1e-6;    // what is left of a vector that was projected away

Vec3 partAlong(const Vec3& v, const Vec3& line)
{
    return line.unit() * dot(v, line.unit());
}

// Drops the smallest component and turns the rest onto an axis or a diagonal.
Vec3 straightened(const Vec3& v)
{
    const auto snapped = [&](const Vec3& mainAxis, const Vec3& otherAxis) {
        const auto [main, other] = truncateToCircleEighth(dot(v, mainAxis), dot(v, otherAxis));
        return mainAxis * main + otherAxis * other;
    };
    const auto& [alongX, alongY, alongZ] = UNIT_AXES;
    const auto [x, y, z] = absolute(v);
    if (x < y && x < z)
        return y > z ? snapped(alongY, alongZ) : snapped(alongZ, alongY);
    if (x < y)
        return snapped(alongY, alongX);
    if (y < z)
        return x > z ? snapped(alongX, alongZ) : snapped(alongZ, alongX);
    return snapped(alongX, alongY);
}

// One dimension in whole numbers: lengths are compared squared, since a root would lose the last cell of a diagonal.
class Span {
public:
    explicit Span(const Vec3& line)
        : studs{std::floor(line.X + 0.5), std::floor(line.Y + 0.5), std::floor(line.Z + 0.5)},
          increment{signOf(studs.X), signOf(studs.Y), signOf(studs.Z)}
    {
    }

    // The offsets of a walk that steps along all of its axes together.
    std::vector<Cell> walk() const { return offsets({increment}); }

    // Those of a walk that steps along X, Y and Z in turn, so that a slanting sheet of lines has no holes.
    std::vector<Cell> staircase() const
    {
        return offsets({{increment.X, 0, 0}, {0, increment.Y, 0}, {0, 0, increment.Z}});
    }

private:
    static int signOf(double value) { return (value > 0) - (value < 0); }

    bool reaches(const Cell& offset) const
    {
        const Vec3 distance = Vec3{offset.X, offset.Y, offset.Z} * CELL_STUDS;
        return dot(distance, distance) <= dot(studs, studs);
    }

    std::vector<Cell> offsets(std::vector<Cell> steps) const
    {
        std::erase(steps, Cell());
        if (steps.empty())
            return {Cell()};
        std::vector<Cell> visited;
        for (Cell at; reaches(at); at = at + steps[(visited.size() - 1) % steps.size()])
            visited.push_back(at);
        return visited;
    }

    Vec3 studs;
    Cell increment;
};

} // namespace

TerrainLine::TerrainLine()
    : Adorn(Create<SelectionBox>({
          prop::Name = "HighScalabilityStamperLine",
          prop::Paint = PaletteColor::named("Toothpaste"),
          prop::Saved = false,
      }))
{
    Adorn->Target = Create<Part>({prop::Size = CELL_SIZE, prop::Saved = false});
}

void TerrainLine::begin(const Vec3& point)
{
    reset();
    Start = corner = Terrain::centerOf(Terrain::cellAt(point));
}

void TerrainLine::shapeTo(const Vec3& end, const Ref<Object>& container)
{
    End = end;
    const Vec3 line = fitted(End - corner);
    InternalLine = line.length() > ROUNDING ? line : Vec3();
    fitOutline();
    if (!MoreLines.empty() || InternalLine.length() > SHORTEST_SHOWN)
        Adorn->Parent = container;
}

void TerrainLine::addDimension()
{
    if (InternalLine == Vec3() || MoreLines.size() + 1 == MAX_DIMENSIONS)
        return;
    MoreLines.push_back(std::exchange(InternalLine, {}));
    corner = End;
}

void TerrainLine::finish()
{
    reset();
    Adorn->Parent = nullptr;
}

void TerrainLine::destroy()
{
    reset();
    if (const Ref<Object> part = Adorn->Target)
        part->destroy();
    Adorn->destroy();
}

void TerrainLine::forEachCell(const std::function<void(const Cell&)>& visit) const
{
    if (!hasExtent())
        return;
    const Cell first = Terrain::cellAt(*Start);
    const auto inner = Span(firstLine()).walk();
    const auto middle = Span(MoreLines.empty() ? Vec3() : InternalLine).staircase();
    const auto outer = Span(MoreLines.size() > 1 ? MoreLines[1] : Vec3()).staircase();
    for (const Cell& c : outer) {
        for (const Cell& b : middle) {
            for (const Cell& a : inner)
                visit(first + a + b + c);
        }
    }
}

// Each dimension stands square on those before it.
Vec3 TerrainLine::fitted(const Vec3& drag) const
{
    if (MoreLines.empty())
        return straightened(drag);
    const Vec3 across = drag - partAlong(drag, MoreLines[0]);
    if (MoreLines.size() > 1)
        return across - partAlong(across, MoreLines[1]);
    const Vec3 upwards = partAlong(across, frame().Up);
    const Vec3 sideways = partAlong(across, frame().Right);
    return upwards.length() > sideways.length() ? upwards : sideways;
}

void TerrainLine::fitOutline() const
{
    const auto part = as<Part>(Adorn->Target.get());
    if (!part || !Start)
        return;
    Vec3 diagonal = InternalLine;
    for (const Vec3& line : MoreLines)
        diagonal = diagonal + line;
    part->Size = CELL_SIZE + absolute(toOwnAxes(frame(), diagonal));
    part->Placement = Pose{*Start + diagonal / 2} * frame();
}

} // namespace quelmar::stamper
