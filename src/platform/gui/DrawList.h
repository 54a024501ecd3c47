// What the engine draws: a flat list, back to front, in window pixels.
#pragma once

#include "platform/gui/Font.h"
#include "platform/gui/Geometry.h"
#include "platform/text/TextRuns.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <tuple>
#include <variant>
#include <vector>

namespace quelmar {

// A filled rectangle. Its border lies outside the rectangle.
struct Fill {
    Color color;
    double opacity = 1;
    Color borderColor;
    double borderWidth = 0;

    friend bool operator==(const Fill&, const Fill&) = default;
};

// An image stretched over the rectangle.
struct Picture {
    std::string_view address; // "qmrasset://..." or a web address
    Color tint = WHITE;
    double opacity = 1;
    // In the image's own pixels: the middle of a nine-slice, whose corners keep their size. It may be empty.
    std::optional<Rect> sliceCenter;

    friend bool operator==(const Picture&, const Picture&) = default;
};

// One line of text that fills the rectangle, whose height is the line height. It may be invalid UTF-8.
struct TextRun {
    std::string_view text;
    // The line's runs from the left as drawn, their bytes covering the text once, each placed where the engine's
    // shaping of it put it: draw each from `left` as it was shaped, and the line needs no cutting again.
    std::span<const PlacedSpan> runs;
    Font font = Font::Sans;
    int lineHeight = 0;
    Color color;       // at the top of the line
    Color bottomColor; // differs only under a gradient
    double opacity = 1;
    Color outlineColor;
    double outlineOpacity = 0; // of a line one pixel wide

    // The runs compare by their contents, as the text does.
    friend bool operator==(const TextRun& one, const TextRun& other)
    {
        const auto rest = [](const TextRun& run) {
            return std::tie(run.text, run.font, run.lineHeight, run.color, run.bottomColor, run.opacity,
                            run.outlineColor, run.outlineOpacity);
        };
        return rest(one) == rest(other) && std::ranges::equal(one.runs, other.runs);
    }
};

struct DrawItem {
    Rect rect;
    Rect clip;
    double rotation = 0; // degrees clockwise about the rectangle's centre
    std::variant<Fill, Picture, TextRun> shape;

    // Texts and addresses compare by their contents.
    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

// The texts and addresses are views into the GUI objects: draw the list before anything else touches the client.
struct DrawList {
    std::vector<DrawItem> items;
    bool freesPointer = false;  // a modal button is showing: the game must let go of the pointer
    std::uint64_t revision = 0; // stays the same for as long as the picture does
};

} // namespace quelmar
