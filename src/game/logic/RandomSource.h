#pragma once

#include <functional>

namespace game::logic {

/// The random source of the puzzle logic: each call gives a uniform real r with
/// 0 <= r < 1. Callers pass a seeded source so that a seed reproduces a puzzle.
using RandomSource = std::function<double()>;

} // namespace game::logic
