// Breaking a text into lines and measuring them.
#pragma once

#include "platform/gui/Font.h"
#include "platform/gui/Geometry.h"

#include <optional>
#include <vector>

namespace quelmar {

class TextService;

struct TextLayout {
    struct Line {
        std::size_t begin = 0; // byte offsets into the text
        std::size_t end = 0;
        double width = 0;
    };

    std::vector<Line> lines; // never empty
    int lineHeight = 0;
    Vec2 bounds; // whole pixels
};

// With a width, lines break at blanks, and inside a word that is wider than that. Leading blanks are kept.
TextLayout layOutText(TextService& fonts, std::string_view text, Font font, int size,
                      std::optional<double> wrapWidth = std::nullopt);

double lineWidth(TextService& fonts, std::string_view line, Font font, int lineHeight);

} // namespace quelmar
