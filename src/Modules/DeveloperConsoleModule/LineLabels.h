// The labels of a log view, one for each line that passes the filter. A line is written and measured once, so that a
// new line on a full log costs one label's text and no more than moving the others.
#pragma once

#include "Modules/DeveloperConsoleModule/Messages.h"

namespace quelmar::console {

class LineLabels {
public:
    struct Look {
        Dim width;
        double smallestHeight = 0;
        double top = 0;
        double gapAfterTallLine = 0;
    };

    LineLabels(Ref<GuiObject> holder, const Look& look, MessageFilter filter);

    // Brings the labels up to date with the list and gives the place where the last one ends.
    double layOut(const MessageList& messages, bool wrapped);

    // To be called when the filter's answers have changed, and before another list is laid out.
    void invalidate();

    // Destroys every label.
    void clear();

    // Of the laid-out lines from that message number on.
    double heightFrom(std::uint64_t number) const;

private:
    struct Line {
        Ref<TextLabel> label;
        std::uint64_t number = 0;
        std::optional<double> height; // once measured
    };

    void recycleBefore(std::uint64_t number);
    void append(std::uint64_t number, const MessageRecord& message);
    void destroySurplus();
    double place(bool wrapped);

    Ref<GuiObject> holder;
    Look look;
    MessageFilter filter;
    std::deque<Line> lines; // in the order of the holder's children
    std::size_t used = 0;   // the lines after these are spare
    std::uint64_t nextNumber = 0;
    std::optional<double> measuredWidth; // nothing for unwrapped lines
};

} // namespace quelmar::console
