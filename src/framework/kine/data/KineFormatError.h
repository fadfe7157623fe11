#pragma once

#include <stdexcept>

namespace framework::kine {

/// A clip that cannot be read or does not hold together; the message names
/// what is wrong.
class KineFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace framework::kine
