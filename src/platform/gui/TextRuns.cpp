/*
 * Gives a whole line as one left-to-right run without a script, and no run for an empty line.
 */
#include "platform/gui/TextRuns.h"

namespace quelmar {

std::vector<TextSpan> visualRuns(std::string_view line)
{
    if (line.empty())
        return {};
    return {TextSpan{0, line.size()}};
}

} // namespace quelmar
