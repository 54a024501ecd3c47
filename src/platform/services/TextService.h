// The engine's fonts, as far as layout needs them.
#pragma once

#include "platform/gui/Font.h"
#include "platform/gui/TextRuns.h"
#include "platform/runtime/Utf8.h"

#include <string_view>

namespace quelmar {

class TextService {
public:
    virtual ~TextService() = default;

    // How far the pen moves for the character, in pixels. A line is as wide as the sum of its advances.
    virtual double advance(char32_t character, Font font, int lineHeight) = 0;

    // How far the pen moves for the run of the line, shaped as one piece, in pixels. The rest of the line is context.
    virtual double measure(std::string_view line, const TextSpan& run, Font font, int lineHeight)
    {
        double width = 0;
        for (std::size_t offset = run.begin; offset < run.end;)
            width += advance(utf8::next(line, offset), font, lineHeight);
        return width;
    }

    // Whether the text may be shown in a label. A refused text reads back as "Label".
    virtual bool accepts(std::string_view /*text*/) { return true; }
};

} // namespace quelmar
