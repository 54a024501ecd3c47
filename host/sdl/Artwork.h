// Which drawing stands behind an image's address.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace quelmar::host {

// The nearest folder named "content" beside the program or above it; else the one in the working directory.
std::filesystem::path findContentFolder();

class Artwork {
public:
    explicit Artwork(std::filesystem::path contentFolder) : folder(std::move(contentFolder)) {}

    // The SVG text. "qmrasset://a/b.png" is the content file "a/b.svg", whatever its case, and nothing when that is
    // missing. A web asset is "assets/ID.svg"; any other image from the web gets a generated stand-in.
    std::optional<std::string> find(std::string_view address);

    // Shown in place of a missing image.
    static std::string placeholder();

private:
    std::optional<std::string> read(std::filesystem::path name);

    std::filesystem::path folder;
    // By lower-case name without the extension. An address only ever picks from this list, and so stays in the folder.
    std::map<std::string, std::filesystem::path> files;
};

} // namespace quelmar::host
