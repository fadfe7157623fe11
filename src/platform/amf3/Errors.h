#pragma once

#include <stdexcept>

namespace platform::amf3 {

/// Raised when bytes are not a well-formed AMF3 value, break a decoding limit,
/// or end inside a value; also when a value does not map to the C++ type asked for.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Raised when a value cannot be written as AMF3 (a cycle, a length beyond 2^28 - 1).
class EncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform::amf3
