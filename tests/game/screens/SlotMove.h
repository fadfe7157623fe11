#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace screentest {

/// One drag of the band: the marcher of slot `from` is picked up and put
/// down at slot `to`, counted among the slots that remain once it is out.
struct SlotMove {
    int from = 0;
    int to = 0;

    /// The next drag of a shortest solve of `order` (marcher ids by slot,
    /// solved when every id equals its slot), or none when it is solved.
    /// Marchers on a longest increasing run stay; the lowest id off it moves
    /// next to the one below it on the run, which makes the run one longer.
    static std::optional<SlotMove> next(const std::vector<std::int32_t>& order);
};

} // namespace screentest
