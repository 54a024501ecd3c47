// Thumbnails of the stock models, drawn from their parts.
#pragma once

#include <optional>
#include <string>

namespace quelmar::host {

// SVG text for the lower-case address of an asset's thumbnail; nothing unless the asset is a stock model.
std::optional<std::string> drawModelThumbnail(const std::string& address);

} // namespace quelmar::host
