// Messages that players write in a right-to-left script, with the parts of each in the order in which a reader sees
// them from left to right.
#pragma once

#include "support/Play.h"

namespace quelmar::test {

struct WrittenMessage {
    std::string text;
    std::vector<std::string> leftToRight; // parts that each lie within one run
};

inline const std::vector<WrittenMessage> RIGHT_TO_LEFT_MESSAGES{
    {"\u05E9\u05DC\u05D5\u05DD!", {"!", "\u05E9\u05DC\u05D5\u05DD"}},
    {"\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645.",
     {".", "\u0628\u0643\u0645", "\u0645\u0631\u062D\u0628\u0627"}},
    {"\u05E9\u05DC\u05D5\u05DD \U0001F600 hello!", {"!", "hello", "\U0001F600", "\u05E9\u05DC\u05D5\u05DD"}},
    {"123 \u05E9\u05DC\u05D5\u05DD!", {"!", "\u05E9\u05DC\u05D5\u05DD", "123"}},
};

// Where the seat's draw list puts the message's parts: each wholly left of the next. The leftmost edge.
inline double expectReadInOrder(const Seat& seat, const WrittenMessage& message)
{
    constexpr double SLACK = 1e-6;
    for (std::size_t index = 0; index + 1 < message.leftToRight.size(); ++index)
        EXPECT_LE(seat.drawnPlace(message.leftToRight[index]).right,
                  seat.drawnPlace(message.leftToRight[index + 1]).left + SLACK)
            << message.text << ": " << message.leftToRight[index] << " before " << message.leftToRight[index + 1];
    return seat.drawnPlace(message.leftToRight.front()).left;
}

} // namespace quelmar::test
