// The engine's fonts, as far as layout needs them.
#pragma once

#include "platform/gui/Font.h"
#include "platform/text/TextRuns.h"

#include <string_view>

namespace quelmar {

class TextService {
public:
    virtual ~TextService() = default;

    // How far the pen moves for the run of the line, shaped as one piece, in pixels. The rest of the line is context:
    // letters that join across the run's ends are measured as joined. A line is as wide as the sum of its runs. The
    // characters that are ignorable by default, such as a soft hyphen and `ISOLATE_BEGIN`, take no room.
    virtual double measure(std::string_view line, const TextSpan& run, Font font, int lineHeight) = 0;

    // Whether the text may be shown in a label. A refused text reads back as "Label".
    virtual bool accepts(std::string_view /*text*/) { return true; }
};

} // namespace quelmar
