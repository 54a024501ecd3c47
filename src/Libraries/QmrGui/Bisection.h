// Searches over a range of whole numbers. A probe may change what is tested, so the caller sets the result itself.
#pragma once

namespace quelmar::widgets {

// The largest number that fits, where all that fit come first; `min` when none does.
int binaryGrow(int min, int max, const auto& fits)
{
    int largest = min;
    while (min <= max) {
        const int middle = min + (max - min) / 2;
        if (fits(middle)) {
            largest = middle;
            min = middle + 1;
        } else {
            max = middle - 1;
        }
    }
    return largest;
}

// The smallest number that fits, where all that fit come last; `max` when none does, and `min` for an empty range.
int binaryShrink(int min, int max, const auto& fits)
{
    int smallest = min > max ? min : max;
    while (min <= max) {
        const int middle = min + (max - min) / 2;
        if (fits(middle)) {
            smallest = middle;
            max = middle - 1;
        } else {
            min = middle + 1;
        }
    }
    return smallest;
}

} // namespace quelmar::widgets
