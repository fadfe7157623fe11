#pragma once

#include <functional>

namespace platform::tween {

/// The number a tween animates: a plain double, or a getter and setter pair
/// for a property that does work when it changes.
class TweenProperty {
public:
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;

    /// Implicit, so a field is passed as it is. The caller keeps `value` alive
    /// as long as the tween runs, or kills the tween first.
    TweenProperty(double& value)
        : _get([&value] { return value; }), _set([&value](double v) { value = v; }) {}
    TweenProperty(Getter get, Setter set) : _get(std::move(get)), _set(std::move(set)) {}

    double get() const { return _get(); }
    void set(double value) const { _set(value); }

private:
    Getter _get;
    Setter _set;
};

} // namespace platform::tween
