/*
 * Finds the stock model that a thumbnail's address names and draws it as SVG text. The model's
 * parts are sorted, and the faces of each part's box that look towards the eye become flat
 * polygons, each painted over those before it. There is no depth test, so the order of the parts
 * alone decides what hides what.
 */
#include "sdl/ModelThumbnails.h"

#include "local/LocalAssets.h"
#include "local/LocalWeb.h"
#include "local/StockModels.h"
#include "platform/scene/Solids.h"
#include "sdl/Survey.h"

#include <iomanip>
#include <sstream>

namespace quelmar::host {
namespace {

constexpr int SIDE = 100;
constexpr double DIAGONAL_SHARE = 0.9; // of the side, that the diagonal of the model's box takes
constexpr Vec3 TOWARDS_EYE{-0.55, 0.5, 1};

bool shows(const std::string& address, const StockModel& model)
{
    const WebCall call{.url = address};
    return call.field("aid") == std::to_string(model.assetId) ||
           call.field("assetversionid") == std::to_string(LocalAssets::versionOf(model.assetId));
}

// Without perspective, from the ground up and from far to near.
std::string draw(const Ref<Object>& model)
{
    const auto [frame, size] = regionOf(model);
    const Pose eye = Pose::lookingAt(frame.Position + TOWARDS_EYE, frame.Position);
    // The diagonal is the longest line in a box, so from any side the box takes at most 90 of the
    // 100 units; a diagonal of 20 gives a scale of 4.5.
    const double scale = SIDE * DIAGONAL_SHARE / size.length();
    auto parts = treeOf<Part>(model);
    std::ranges::stable_sort(parts, {}, [&](const Ref<Part>& part) {
        return std::pair(boundsOf(*part).min.Y, eye.toLocal(part->Placement->Position).Z);
    });

    std::ostringstream svg;
    svg << "<svg width='" << SIDE << "' height='" << SIDE << "'>";
    for (const auto& part : parts) {
        for (const auto& [corners, normal, color] : facesOf(boxOf(part))) {
            if (dot(normal, TOWARDS_EYE) <= 0)
                continue;
            // std::hex stays set on the stream, but the corners below are written as doubles,
            // which it does not change.
            svg << "<polygon fill='#" << std::hex << std::setfill('0') << std::setw(6) << (toPixel(color) & 0xFFFFFF)
                << "' points='";
            for (const Vec3& corner : corners) {
                const Vec3 seen = eye.toLocal(corner) * scale;
                // SVG counts y downwards, so a corner 10 units above the centre lands at 40.
                svg << SIDE / 2.0 + seen.X << ',' << SIDE / 2.0 - seen.Y << ' ';
            }
            svg << "'/>";
        }
    }
    return svg.str() + "</svg>";
}

} // namespace

std::optional<std::string> drawModelThumbnail(const std::string& address)
{
    for (const StockModel& model : stockModels()) {
        if (shows(address, model))
            return draw(model.make());
    }
    return std::nullopt;
}

} // namespace quelmar::host
