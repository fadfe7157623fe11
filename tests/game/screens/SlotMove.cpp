/*
 * Finds a drag that brings an arrangement one step closer to sorted order, by keeping a longest
 * increasing run in place and moving one marcher that is off it. Applying the result and calling
 * again solves the band one marcher at a time until none is returned.
 */
#include "game/screens/SlotMove.h"

#include <algorithm>

namespace screentest {

std::optional<SlotMove> SlotMove::next(const std::vector<std::int32_t>& order) {
    // The ids must be exactly 0 to n-1 without duplicates, since they index `placed` below.
    const int n = static_cast<int>(order.size());
    std::vector<int> length(n, 1);
    std::vector<int> previous(n, -1);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < i; ++j) {
            if (order[j] < order[i] && length[j] + 1 > length[i]) {
                length[i] = length[j] + 1;
                previous[i] = j;
            }
        }
    }
    std::vector<bool> placed(n, false);
    // Walks back from the end of a longest run until -1. An empty order has no element to start
    // from, which the n > 0 test guards; its search below then gives 0, equal to n, so it counts
    // as solved.
    for (int i = static_cast<int>(std::max_element(length.begin(), length.end()) - length.begin());
         n > 0 && i >= 0; i = previous[i]) {
        placed[order[i]] = true;
    }
    const auto id =
        static_cast<std::int32_t>(std::find(placed.begin(), placed.end(), false) - placed.begin());
    if (id == n) {
        return std::nullopt;
    }
    const int from = static_cast<int>(std::find(order.begin(), order.end(), id) - order.begin());
    std::vector<std::int32_t> rest = order;
    rest.erase(rest.begin() + from);
    // For {2, 0, 1} the run is 0, 1 and the id to move is 2, from slot 0. The rest is {0, 1}, both
    // on the run and below 2, so `to` ends at 2, behind them.
    int to = 0;
    for (int k = 0; k < n - 1; ++k) {
        if (placed[rest[k]] && rest[k] < id) {
            to = k + 1;
        }
    }
    return SlotMove{from, to};
}

} // namespace screentest
