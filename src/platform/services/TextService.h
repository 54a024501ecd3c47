// The engine's fonts, as far as layout needs them.
#pragma once

#include "platform/gui/Font.h"

#include <string_view>

namespace quelmar {

class TextService {
public:
    virtual ~TextService() = default;

    // How far the pen moves for the character, in pixels. A line is as wide as the sum of its advances.
    virtual double advance(char32_t character, Font font, int lineHeight) = 0;

    // Whether the text may be shown in a label. A refused text reads back as "Label".
    virtual bool accepts(std::string_view /*text*/) { return true; }
};

} // namespace quelmar
