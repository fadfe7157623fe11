#pragma once

namespace platform::gpu {

/// A fragment filter that passes its object's pixels through unchanged.
///
/// Setting one on a display object marks it as drawn through a filter; the
/// renderers draw such an object exactly as without it.
class Filter {
public:
    virtual ~Filter() = default;
};

} // namespace platform::gpu
