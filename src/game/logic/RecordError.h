#pragma once

#include <stdexcept>

namespace game::logic {

/// Raised when a puzzle record or bank cannot be read or written: the bytes end
/// early, a count is impossible or a value lies outside the marchers' numbering.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace game::logic
