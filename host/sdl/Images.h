// Images by address, rasterised at the size at which they are drawn.
#pragma once

#include "sdl/Artwork.h"
#include "sdl/BitmapCache.h"

#include <functional>
#include <set>
#include <tuple>

namespace quelmar::host {

class Images {
public:
    // Called once for each address that has no image.
    using MissingHandler = std::function<void(const std::string& address)>;

    Images(std::filesystem::path contentFolder, MissingHandler onMissing);

    // Valid until the next call. An image that would be huge comes out smaller than asked for.
    const Bitmap& get(std::string_view address, int width, int height, const std::optional<Rect>& sliceCenter);

private:
    const Bitmap& original(const std::string& address);
    Bitmap scaled(const std::string& address, int width, int height);

    Artwork artwork;
    MissingHandler onMissing;
    std::set<std::string> missing;
    BitmapCache<std::string> originals{8 << 20};
    BitmapCache<std::tuple<std::string, int, int, std::optional<Area>>> sized{48 << 20};
};

} // namespace quelmar::host
