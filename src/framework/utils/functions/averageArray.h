#pragma once

#include <span>

namespace framework {

/// The arithmetic mean; not a number for an empty list.
inline double averageArray(std::span<const double> values) {
    double sum = 0;
    for (const double v : values) {
        sum += v;
    }
    return sum / static_cast<double>(values.size());
}

} // namespace framework
