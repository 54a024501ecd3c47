#include "sdl/Backdrop.h"

#include <array>
#include <cmath>
#include <numbers>

namespace quelmar::host {
namespace {

constexpr Color ZENITH = Color::rgb(66, 132, 208);
constexpr Color HAZE = Color::rgb(186, 214, 232);
constexpr Color GRASS = Color::rgb(84, 138, 88);
constexpr double HAZE_DISTANCE = 420; // studs at which half of the ground's colour is lost
constexpr double SQUARE_SIDE = 8;
constexpr double SQUARE_CONTRAST = 0.035;
constexpr double NEAREST_DEPTH = 0.1;
constexpr double DEPTH_TOLERANCE = 1.002; // of two faces in one plane, the later is on top
constexpr Vec3 TOWARDS_SUN{-0.35, 0.8, 0.49};

using Polygon = std::vector<Vec3>;

// The faces of each form, anticlockwise from outside. The corners of the bottom are a to d, from the front left
// by way of the front right; A to D lie above them.
constexpr std::array<std::string_view, 7> FACES_BY_FORM[]{
    {"abcd", "ADCB", "dcCD", "baAB", "cbBC", "adDA"},
    {"abcd", "dcCD", "baDC", "cbC", "adD"},
    {"abcd", "baA", "adA", "dcA", "cbA"},
    {"abcd", "ADB", "baAB", "adDA", "dcD", "cbB", "cBD"},
};

Polygon faceOf(const Scene::Box& box, std::string_view corners)
{
    const auto side = [](char corner, std::string_view far) { return far.find(corner) == far.npos ? -0.5 : 0.5; };
    Polygon face;
    for (const char corner : corners) {
        const Vec3 sides{side(corner, "bcBC"), side(corner, "ABCD"), side(corner, "cdCD")};
        face.push_back(box.placement.toWorld(scaled(sides, box.size)));
    }
    return face;
}

// The part of a polygon, in the camera's frame, that lies in front of the camera.
Polygon inFront(const Polygon& polygon)
{
    Polygon kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec3& from = polygon[index];
        const Vec3& to = polygon[(index + 1) % polygon.size()];
        if (from.Z <= -NEAREST_DEPTH)
            kept.push_back(from);
        if ((from.Z <= -NEAREST_DEPTH) != (to.Z <= -NEAREST_DEPTH))
            kept.push_back(from + (to - from) * ((-NEAREST_DEPTH - from.Z) / (to.Z - from.Z)));
    }
    return kept;
}

// A convex polygon on screen, whose corners run anticlockwise.
class Outline {
public:
    explicit Outline(const std::vector<Vec2>& corners) : bounds{corners[0], corners[0]}
    {
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const Vec2 along = corners[(index + 1) % corners.size()] - corners[index];
            if (along.length() > 0)
                edges.push_back({corners[index], Vec2{along.Y, -along.X} / along.length()});
            bounds = bounds.united({corners[index], corners[index]});
        }
    }

    // Full up to the edge and fading outside it, so that neighbouring faces leave no seam.
    double coverage(Vec2 point) const
    {
        double inside = 0;
        for (const auto& [start, inwards] : edges)
            inside = std::min(inside, (point.X - start.X) * inwards.X + (point.Y - start.Y) * inwards.Y);
        return 1 + inside;
    }

    Rect bounds;

private:
    std::vector<std::pair<Vec2, Vec2>> edges;
};

class BackdropPainter {
public:
    explicit BackdropPainter(const Scene& scene)
        : picture(Area::snapped({{}, scene.size}).width(), Area::snapped({{}, scene.size}).height()),
          camera(scene.camera),
          center(scene.size / 2),
          focalLength(center.Y / std::tan(scene.fieldOfView * std::numbers::pi / 360)),
          nearness(picture.bytes() / sizeof(Pixel))
    {
    }

    void paintSkyAndGround()
    {
        for (int y = 0; y < picture.height(); ++y) {
            const double rise = camera.turn(rayThrough({center.X, y + 0.5})).unit().Y;
            if (rise < 0 && camera.Position.Y > 0)
                paintGround(y, camera.Position.Y / -rise);
            else
                std::fill_n(picture.row(y), picture.width(),
                            toPixel(between(HAZE, ZENITH, std::min(1.0, std::sqrt(std::abs(rise) * 2)))));
        }
    }

    void paintBox(const Scene::Box& box)
    {
        for (const auto& [corners, normal, color] : facesOf(box)) {
            if (dot(normal, camera.Position - corners[0]) > 0)
                paintFace(corners, toPixel(color, box.opacity));
        }
    }

    Bitmap picture;

private:
    // In the camera's frame, to a depth of 1.
    Vec3 rayThrough(Vec2 pixel) const
    {
        return {(pixel.X - center.X) / focalLength, (center.Y - pixel.Y) / focalLength, -1};
    }

    // Mown in squares, which fade with the distance before they get too small to draw.
    void paintGround(int y, double distance)
    {
        const auto groundAt = [&](double x, double row) {
            const Vec3 ray = camera.turn(rayThrough({x, row}));
            return (camera.Position - ray * (camera.Position.Y / ray.Y)) / SQUARE_SIDE;
        };
        const Vec3 first = groundAt(0.5, y + 0.5);
        const Vec3 step = groundAt(1.5, y + 0.5) - first;
        const double blur = (groundAt(center.X, y + 1.5) - groundAt(center.X, y + 0.5)).length() + step.length();

        const Color color = between(GRASS, HAZE, 0.8 * distance / (distance + HAZE_DISTANCE));
        const Pixel plain = toPixel(color);
        const Pixel light = toPixel(WHITE, SQUARE_CONTRAST * std::max(0.0, 1 - 4 * blur));
        // From -1 to 1, changing sides at every whole number.
        const auto stripe = [blur](double at) {
            return std::clamp((std::abs(at + 0.5 - 2 * std::floor((at + 0.5) / 2) - 1) - 0.5) * 2 / blur, -1.0, 1.0);
        };
        Pixel* pixels = picture.row(y);
        std::fill_n(pixels, picture.width(), plain);
        for (int x = 0; light != 0 && blur > 0 && x < picture.width(); ++x) {
            const Vec3 point = first + step * x;
            const double lit = (1 + stripe(point.X) * stripe(point.Z)) / 2;
            pixels[x] = over(faded(light, static_cast<std::uint32_t>(lit * 255)), plain);
        }
    }

    void paintFace(Polygon face, Pixel color)
    {
        for (Vec3& corner : face)
            corner = camera.toLocal(corner);
        const Vec3 normal = cross(face[1] - face[0], face[2] - face[0]);
        const Vec3 plane = normal / dot(normal, face[0]); // its product with a ray is one over the depth

        std::vector<Vec2> corners;
        for (const Vec3& corner : inFront(face))
            corners.push_back(center + Vec2{corner.X, -corner.Y} * (focalLength / -corner.Z));
        if (corners.size() >= 3)
            fill(Outline(corners), plane, color);
    }

    void fill(const Outline& outline, const Vec3& plane, Pixel color)
    {
        const Area area = Area::snapped(outline.bounds.grown(1)).intersected(picture.area());
        const bool isOpaque = color >> 24 == 255;
        for (int y = area.top; y < area.bottom; ++y) {
            Pixel* pixels = picture.row(y);
            float* nearest = nearness.data() + static_cast<std::ptrdiff_t>(y) * picture.width();
            for (int x = area.left; x < area.right; ++x) {
                const Vec2 point{x + 0.5, y + 0.5};
                const double coverage = outline.coverage(point);
                if (!(coverage > 0))
                    continue;
                const double near = dot(plane, rayThrough(point));
                if (!(near * DEPTH_TOLERANCE >= nearest[x]))
                    continue;
                pixels[x] = over(faded(color, static_cast<std::uint32_t>(coverage * 255)), pixels[x]);
                if (isOpaque && coverage >= 1)
                    nearest[x] = static_cast<float>(std::min(near, 1 / NEAREST_DEPTH));
            }
        }
    }

    Pose camera;
    Vec2 center;
    double focalLength;
    std::vector<float> nearness; // one over the depth of what each pixel shows
};

} // namespace

std::vector<LitFace> facesOf(const Scene::Box& box)
{
    std::vector<LitFace> faces;
    for (const std::string_view corners : FACES_BY_FORM[static_cast<std::size_t>(box.form)]) {
        if (corners.empty())
            continue;
        const Polygon face = faceOf(box, corners);
        const Vec3 normal = cross(face[1] - face[0], face[2] - face[0]).unit();
        faces.push_back({face, normal, box.color * Color::grey(0.76 + 0.3 * dot(normal, TOWARDS_SUN))});
    }
    return faces;
}

Bitmap drawBackdrop(const Scene& scene)
{
    // Opaque boxes first; both kinds from far to near, so that soft edges blend with what lies behind them.
    const auto distance = [&](const Scene::Box& box) {
        return (box.placement.Position - scene.camera.Position).length();
    };
    std::vector<Scene::Box> boxes = scene.boxes;
    std::erase_if(boxes, [&](const Scene::Box& box) { return !std::isfinite(distance(box) + box.size.length()); });
    std::ranges::stable_sort(boxes, {},
                             [&](const Scene::Box& box) { return std::pair(box.opacity < 1, -distance(box)); });

    BackdropPainter painter(scene);
    painter.paintSkyAndGround();
    for (const Scene::Box& box : boxes)
        painter.paintBox(box);
    return std::move(painter.picture);
}

} // namespace quelmar::host
