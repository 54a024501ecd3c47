#include "sdl/Artwork.h"

#include "common/Ascii.h"
#include "sdl/ModelThumbnails.h"
#include "sdl/StandIns.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace quelmar::host {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view BUILT_IN = "qmrasset://";
constexpr std::string_view ASSET_ID_MARKERS[]{"qmrassetid://", "/asset/?id=", "/asset?id="};

} // namespace

fs::path findContentFolder()
{
    std::error_code error;
    // Climbs from the program's path and ends at "/", which has no relative part. An unreadable
    // link gives an empty path and skips the loop.
    for (fs::path place = fs::read_symlink("/proc/self/exe", error); place.has_relative_path();) {
        place = place.parent_path();
        if (fs::is_directory(place / "content" / "textures", error))
            return place / "content";
    }
    return "content";
}

std::optional<std::string> Artwork::find(std::string_view address)
{
    std::string lower = lowerCase(address);
    std::ranges::replace(lower, '\\', '/');
    if (lower.starts_with(BUILT_IN))
        return read(lower.substr(BUILT_IN.size()));

    for (const std::string_view marker : ASSET_ID_MARKERS) {
        if (const std::size_t found = lower.find(marker); found != lower.npos) {
            const std::string id = lower.substr(found + marker.size());
            if (auto drawing = read("assets/" + id.substr(0, id.find_first_not_of("0123456789"))))
                return drawing;
        }
    }
    if (auto thumbnail = drawModelThumbnail(lower))
        return thumbnail;
    return drawStandIn(lower);
}

std::string Artwork::placeholder()
{
    return R"(<svg width="32" height="32"><rect width="32" height="32" fill="#8a90a0" opacity="0.6"/></svg>)";
}

std::optional<std::string> Artwork::read(fs::path name)
{
    // Listed once and kept, so a drawing added later is not seen unless the list was still empty.
    if (files.empty()) {
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
            if (entry.path().extension() == ".svg")
                files[lowerCase(entry.path().lexically_relative(folder).replace_extension().string())] = entry.path();
        }
    }
    // Normalised to match the list: "a/x/../b.png" is looked up as "a/b".
    const auto file = files.find(name.replace_extension().lexically_normal().string());
    if (file == files.end())
        return std::nullopt;
    std::ostringstream text;
    text << std::ifstream(file->second).rdbuf();
    return text.str();
}

} // namespace quelmar::host
