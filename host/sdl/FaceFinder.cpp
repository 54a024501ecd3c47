/*
 * Asks fontconfig which installed face to use, either by name or for a run of characters. named()
 * makes a single query and takes no lock. find() works under the mutex: it reduces the request to
 * a key, has orderFor() list the faces for the language and weight on first use, and calls
 * choose() only when the key has no answer yet. An answer is a position among that order's
 * candidates, so an order must not change once it is built.
 */
#include "sdl/FaceFinder.h"

#include "platform/runtime/Error.h"

#include <hb-ot.h>

#include <algorithm>
#include <memory>

namespace quelmar::host {
namespace {

constexpr std::size_t ANSWERS_KEPT_BYTES = 1 << 20;
constexpr std::string_view LAYOUT_PREFIX = "otlayout:";

// The scripts whose shaping a face's tables hold, as the system lists them, but the default and Latin, which
// nearly every face holds.
std::vector<std::uint32_t> layoutScripts(FcPattern* font)
{
    std::vector<std::uint32_t> scripts;
    FcChar8* capability = nullptr;
    if (FcPatternGetString(font, FC_CAPABILITY, 0, &capability) != FcResultMatch)
        return scripts;
    const std::string_view listed(reinterpret_cast<const char*>(capability));
    // The capability is one string with an entry for each script, such as "otlayout:arab
    // otlayout:deva"; the four characters after the prefix are the tag.
    for (std::size_t at = listed.find(LAYOUT_PREFIX); at != std::string_view::npos;
         at = listed.find(LAYOUT_PREFIX, at + 1)) {
        const std::string_view tag = listed.substr(at + LAYOUT_PREFIX.size(), 4);
        if (tag.size() < 4)
            break;
        const std::uint32_t code = HB_TAG(tag[0], tag[1], tag[2], tag[3]);
        if (code != HB_OT_TAG_DEFAULT_SCRIPT && code != HB_TAG('l', 'a', 't', 'n'))
            scripts.push_back(code);
    }
    return scripts;
}

// The tags under which a face's tables may hold the script's shaping, as the Indic scripts have two.
std::vector<std::uint32_t> layoutTagsOf(ScriptCode script)
{
    hb_tag_t tags[HB_OT_MAX_TAGS_PER_SCRIPT];
    // Goes in as the room in `tags` and comes back as the number filled in.
    unsigned count = HB_OT_MAX_TAGS_PER_SCRIPT;
    hb_ot_tags_from_script_and_language(hb_script_from_iso15924_tag(script), HB_LANGUAGE_INVALID, &count, tags, nullptr,
                                        nullptr);
    return {tags, tags + count};
}

// For these, and for script 0, choose() takes the first face that has the characters and compares
// no shaping tables.
bool isSimpleScript(ScriptCode script)
{
    return script == 0 || script == HB_TAG('L', 'a', 't', 'n') || script == HB_TAG('G', 'r', 'e', 'e') ||
           script == HB_TAG('C', 'y', 'r', 'l');
}

// The characters are sorted and lose their repeats, so that "noon" and "on" share an answer.
// Exactly three characters stand between the language and them, and find() relies on that number
// to cut them out again.
std::u32string answerKey(std::span<const char32_t> characters, ScriptCode script, std::string_view language, bool bold)
{
    std::u32string key(language.begin(), language.end());
    key += {U'\0', bold ? U'b' : U'r', static_cast<char32_t>(script)};
    const std::size_t first = key.size();
    key.append(characters.begin(), characters.end());
    std::sort(key.begin() + static_cast<std::ptrdiff_t>(first), key.end());
    key.erase(std::unique(key.begin() + static_cast<std::ptrdiff_t>(first), key.end()), key.end());
    return key;
}

} // namespace

FaceFinder::FaceFinder(FcConfig* config) : config(config) {}

FontFile FaceFinder::named(std::string_view families, bool bold) const
{
    const std::string name = std::string(families) + (bold ? ":bold" : ":regular");
    const std::unique_ptr<FcPattern, void (*)(FcPattern*)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    if (!pattern)
        throw Error("no font is installed");
    // fontconfig expects both substitutions, in this order, before it matches.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result{};
    const std::unique_ptr<FcPattern, void (*)(FcPattern*)> match(FcFontMatch(config, pattern.get(), &result),
                                                                 FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        throw Error("no font is installed");
    // Copied, as the string belongs to `match` and goes with it. The index stays 0 where the
    // pattern has none.
    FontFile found{reinterpret_cast<const char*>(file)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &found.index);
    FcBool colored = FcFalse;
    found.colored = FcPatternGetBool(match.get(), FC_COLOR, 0, &colored) == FcResultMatch && colored;
    return found;
}

FaceFinder::~FaceFinder()
{
    // The character sets that the candidates point to go with the fonts.
    for (auto& [key, order] : orders)
        FcFontSetDestroy(order.fonts);
}

const FontFile* FaceFinder::find(std::span<const char32_t> characters, ScriptCode script, std::string_view language,
                                 bool bold)
{
    std::u32string key = answerKey(characters, script, language, bold);
    const std::lock_guard lock(mutex);
    const Order& order = orderFor(std::string(language), bold);
    auto found = answers.find(key);
    if (found == answers.end()) {
        keptBytes += key.size() * sizeof(char32_t);
        // Only the keys are counted: "ja" with two characters takes 2 + 3 + 2 = 7 places, or 28
        // bytes. Dropping the answers leaves the faces handed out earlier valid, as those lie in
        // the orders.
        if (keptBytes > ANSWERS_KEPT_BYTES) {
            answers.clear();
            keptBytes = key.size() * sizeof(char32_t);
        }
        const std::size_t first = language.size() + 3;
        // Stored before choosing, so that choose() reads the sorted characters from the key
        // itself. Finding no face is kept as an answer too.
        found = answers.emplace(std::move(key), std::nullopt).first;
        found->second = choose(order, std::span(found->first).subspan(first), script);
    }
    return found->second ? &order.candidates[*found->second].file : nullptr;
}

// The caller holds the mutex. The reference outlasts the adding of other languages, since a map
// does not move its elements.
const FaceFinder::Order& FaceFinder::orderFor(const std::string& language, bool bold)
{
    Order& order = orders[{language, bold}];
    if (order.fonts)
        return order;
    const std::unique_ptr<FcPattern, void (*)(FcPattern*)> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    if (!language.empty())
        FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result{};
    // FcFalse keeps the faces that add no characters to those before them; trimmed away, they
    // could not win by their shaping tables.
    order.fonts = FcFontSort(config, pattern.get(), FcFalse, nullptr, &result);
    // An empty set marks the order as built, so that a failed sort is not repeated and the loop
    // below has nothing to visit.
    if (!order.fonts)
        order.fonts = FcFontSetCreate();
    for (int at = 0; at < order.fonts->nfont; ++at) {
        FcPattern* font = order.fonts->fonts[at];
        FcChar8* file = nullptr;
        FcCharSet* characters = nullptr;
        FcBool colored = FcFalse;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch ||
            (FcPatternGetBool(font, FC_COLOR, 0, &colored) == FcResultMatch && colored))
            continue;
        Candidate& candidate = order.candidates.emplace_back();
        candidate.file.path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(font, FC_INDEX, 0, &candidate.file.index);
        candidate.characters = characters;
        candidate.scripts = layoutScripts(font);
    }
    return order;
}

std::optional<std::size_t> FaceFinder::choose(const Order& order, std::span<const char32_t> characters,
                                              ScriptCode script) const
{
    const std::vector<std::uint32_t> own = isSimpleScript(script) ? std::vector<std::uint32_t>{} : layoutTagsOf(script);
    std::optional<std::size_t> chosen;
    std::size_t fewestOthers = 0;
    bool chosenShapes = false;
    for (std::size_t at = 0; at < order.candidates.size(); ++at) {
        const Candidate& candidate = order.candidates[at];
        if (!std::ranges::all_of(characters, [&](char32_t character) {
                return FcCharSetHasChar(candidate.characters, character) != FcFalse;
            }))
            continue;
        if (own.empty())
            return at;
        const auto isOwn = [&](std::uint32_t tag) { return std::ranges::find(own, tag) != own.end(); };
        const bool shapes = std::ranges::any_of(candidate.scripts, isOwn);
        const auto others = static_cast<std::size_t>(
            std::ranges::count_if(candidate.scripts, [&](std::uint32_t tag) { return !isOwn(tag); }));
        // A face that shapes the script beats one that does not; between equals fewer other
        // scripts win, and a tie stays with the earlier face. Say A shapes it and 5 others, B
        // shapes none, and C shapes it and 1 other: A is taken first, B is passed over and C
        // replaces A.
        if (!chosen || (shapes && !chosenShapes) || (shapes == chosenShapes && others < fewestOthers)) {
            chosen = at;
            fewestOthers = others;
            chosenShapes = shapes;
        }
    }
    return chosen;
}

} // namespace quelmar::host
