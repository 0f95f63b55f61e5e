#pragma once

#include "computation/charttable.h"

#include <optional>

// Turning a whole number worked out by an index rule into a row or column of a chart table.
// Every index goes through one of these, so no condition, however large, reads outside a
// table or casts a value that does not fit an int.

// x limited to the range: below it the first index, above it the last (NaN takes the first).
inline int limitedIndex(double x, IndexRange range)
{
    if (!(x > range.first))
        return range.first;
    if (x > range.last)
        return range.last;
    return static_cast<int>(x);
}

// x when it lies in the range, nothing otherwise.
inline std::optional<int> indexWithin(double x, IndexRange range)
{
    if (!(x >= range.first && x <= range.last))
        return std::nullopt;
    return static_cast<int>(x);
}
