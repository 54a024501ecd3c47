// Finding among the installed faces one that has a run's characters and is made for its script.
#pragma once

#include "platform/text/TextRuns.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace quelmar::host {

// Where a face lies, and what drawing it needs to know before the face is open.
struct FontFile {
    std::string path;
    int index = 0; // within a collection
    bool colored = false;
};

class FaceFinder {
public:
    // Asks `config`, which must outlive the finder.
    explicit FaceFinder(FcConfig* config);
    FaceFinder(const FaceFinder&) = delete;
    ~FaceFinder();

    // The first of the families, which are separated by commas, that is installed; else the system's nearest match.
    // Raises an error when there is no font at all. Safe to call from any thread.
    FontFile named(std::string_view families, bool bold) const;

    // A face with a glyph for each of the characters, for text of the script in the language ("" where it does not
    // matter), of the weight asked for where one has them: among those whose tables shape the script, the one that
    // shapes the fewest other scripts; else the first that the system prefers. Colour faces are left out. None
    // where no face has all the characters. Answers are kept, so that asking again costs no look-up. Safe to call
    // from any thread; the face found stays valid as long as the finder.
    const FontFile* find(std::span<const char32_t> characters, ScriptCode script, std::string_view language, bool bold);

private:
    struct Candidate {
        FontFile file;
        const FcCharSet* characters;        // owned by the set that the candidate comes from
        std::vector<std::uint32_t> scripts; // whose shaping the face's tables hold, but the default and Latin
    };

    struct Order {
        FcFontSet* fonts = nullptr;
        std::vector<Candidate> candidates; // as the system prefers them
    };

    const Order& orderFor(const std::string& language, bool bold);
    std::optional<std::size_t> choose(const Order& order, std::span<const char32_t> characters,
                                      ScriptCode script) const;

    FcConfig* config;
    std::mutex mutex;                                     // over the orders and answers
    std::map<std::pair<std::string, bool>, Order> orders; // by the language and the weight
    // By the language, the weight, the script and the characters; the candidate chosen within its order.
    std::unordered_map<std::u32string, std::optional<std::size_t>> answers;
    std::size_t keptBytes = 0; // of the answers' keys
};

} // namespace quelmar::host
