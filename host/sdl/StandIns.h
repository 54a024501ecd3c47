// Generated pictures in place of the web site's thumbnails.
#pragma once

#include <string>

namespace quelmar::host {

// SVG text for a lower-case web address: a portrait, a landscape or a parcel, always the same for one user or asset.
std::string drawStandIn(const std::string& address);

} // namespace quelmar::host
