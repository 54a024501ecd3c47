/*
 * Draws a placeholder SVG for an image address. The address text picks one of three templates, and
 * a number hashed from the address picks the colours that replace the template's $ marks. Nothing
 * is random or stored, so the same address gives the same drawing on each call.
 */
#include "sdl/StandIns.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace quelmar::host {
namespace {

using Shades = std::array<std::string_view, 3>; // light, middle, dark

// The lengths 7, 4 and 5 of HUES, SKINS and HAIRS share no factor, so one seed can reach all 140
// combinations. Changing a length or the order recolours existing drawings.
constexpr std::array<Shades, 7> HUES{{
    {"#ffb3a7", "#ef6555", "#b83c33"},
    {"#a9d4ff", "#3f93e8", "#2563ad"},
    {"#b5e8b0", "#56b563", "#33814a"},
    {"#ffe9a3", "#f5c33b", "#c48f1c"},
    {"#dcc2f5", "#a06fd6", "#6f46a3"},
    {"#a8ece6", "#2fb8b0", "#1c817f"},
    {"#ffd0a1", "#f09040", "#b9611f"},
}};
constexpr std::array<std::string_view, 4> SKINS{"#f6d3b0", "#e3b184", "#b9805a", "#8a5a3c"};
constexpr std::array<std::string_view, 5> HAIRS{"#3a2c26", "#7a4a26", "#d9a441", "#22252e", "#a8432a"};

// In these drawings $L, $M and $D are the shades of one hue, $S is the skin and $H the hair.
constexpr std::string_view PORTRAIT = R"(<svg width="100" height="100">
<rect width="100" height="100" rx="12" fill="$L"/>
<path d="M16 100V86a14 14 0 0 1 14-14h40a14 14 0 0 1 14 14v14z" fill="$M"/>
<path d="M38 72h24l-12 13z" fill="$D"/>
<rect x="27" y="20" width="46" height="50" rx="13" fill="$S"/>
<path d="M25 42V30a15 15 0 0 1 15-15h20a15 15 0 0 1 15 15v12l-7-10H44l-12 3z" fill="$H"/>
<circle cx="41" cy="46" r="3.2" fill="#22252e"/><circle cx="59" cy="46" r="3.2" fill="#22252e"/>
<path d="M41 56q9 8 18 0" fill="none" stroke="#22252e" stroke-width="3" stroke-linecap="round"/>
</svg>)";

// Only $M and $D occur here; the sky, hills and wall keep fixed colours whatever the seed.
constexpr std::string_view LANDSCAPE = R"(<svg width="420" height="230">
<rect width="420" height="230" fill="#a9d4ff"/><circle cx="335" cy="56" r="26" fill="#fff3c4"/>
<path d="M0 160l80-86 62 64 56-44 92 82 60-52 70 50v56H0z" fill="#7fa6d1"/>
<path d="M0 176q110-42 220-6t200-8v68H0z" fill="#56b563"/><path d="M0 208q170-36 420 0v22H0z" fill="#429a55"/>
<rect x="186" y="112" width="48" height="72" fill="#e9ecf2"/><path d="M178 114l32-40 32 40z" fill="$M"/>
<path d="M201 184v-22a9 9 0 0 1 18 0v22z" fill="$D"/>
</svg>)";

constexpr std::string_view PARCEL = R"(<svg width="100" height="100">
<ellipse cx="50" cy="82" rx="36" ry="10" fill="#000" opacity="0.15"/>
<path d="M50 12l34 17v42L50 89 16 71V29z" fill="$M"/>
<path d="M50 12l34 17-34 17-34-17z" fill="$L"/><path d="M50 46l34-17v42L50 89z" fill="$D"/>
<path d="M29 22.5l8-4 34 17v16l-8 4v-16z" fill="#fff" opacity="0.75"/>
</svg>)";

bool contains(const std::string& text, std::string_view part)
{
    return text.find(part) != text.npos;
}

// From the id alone where there is one, so that all sizes of a thumbnail look alike.
std::uint32_t seedOf(std::string_view address)
{
    // The last "id=" wins, and "name=" counts only when there is none. "userid=" and "username="
    // match too, as they end in these keys. The slice keeps the key and stops before '&', so
    // "?id=7&height=230" hashes "id=7"; without an '&' the oversized count is cut at the end of
    // the text.
    for (const std::string_view key : {"id=", "name="}) {
        if (const std::size_t found = address.rfind(key); found != address.npos) {
            address = address.substr(found, address.find('&', found) - found);
            break;
        }
    }
    std::uint32_t seed = 0;
    // Bytes are read unsigned so that non-ASCII text hashes alike whether char is signed or not;
    // overflow wraps modulo 2^32.
    for (const unsigned char byte : address)
        seed = seed * 31 + byte;
    return seed;
}

} // namespace

std::string drawStandIn(const std::string& address)
{
    const bool isPerson = contains(address, "avatar") || contains(address, "userid=") || contains(address, "username=");
    // The person test comes first, so an avatar address with "height=230" still gets the portrait.
    std::string svg(isPerson ? PORTRAIT : contains(address, "height=230") ? LANDSCAPE : PARCEL);

    const std::uint32_t seed = seedOf(address);
    // For "id=1" the seed is 3226095, which gives hue 5, skin 3 and hair 0.
    const Shades& hue = HUES[seed % HUES.size()];
    const std::pair<std::string_view, std::string_view> paints[]{
        {"$L", hue[0]},
        {"$M", hue[1]},
        {"$D", hue[2]},
        {"$S", SKINS[seed % SKINS.size()]},
        {"$H", HAIRS[seed % HAIRS.size()]},
    };
    for (const auto& [name, paint] : paints) {
        // The search resumes at the colour just written. It ends because no colour contains a '$'.
        for (std::size_t at = svg.find(name); at != svg.npos; at = svg.find(name, at))
            svg.replace(at, name.size(), paint);
    }
    return svg;
}

} // namespace quelmar::host
