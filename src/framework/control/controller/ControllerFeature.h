#pragma once

#include <limits>
#include <string>

namespace framework {

class AbstractController;

/// One button or axis of a controller. Input managers write raw values into
/// it; its owner reads a dead-zoned, rescaled value, an on state, just-on and
/// just-off edges and the timing of changes, and ticks it through its controller.
///
/// Times are in the units that the owner passes to the tick.
class ControllerFeature {
public:
    explicit ControllerFeature(bool button = true) : button(button) {}
    ControllerFeature(const ControllerFeature&) = delete;
    ControllerFeature& operator=(const ControllerFeature&) = delete;

    /// Dead zone, and the bar that `on` compares the rescaled value with.
    double threshold = 0.2;
    /// Negates the rescaled value.
    bool reverse = false;
    /// The raw value changed since the last tick or consume.
    bool changed = false;
    double timeSinceChange = 0;
    /// Length of the interval that the last ticked change ended.
    double timeSincePreviousChange = std::numeric_limits<double>::max();
    /// The tick's time at the last ticked change.
    double timeOfChange = 0;
    /// The name under which the TV-remote prompt map shows the feature; empty for none.
    std::string simpleType;
    /// A button, or an axis; `noOtherFeatures` looks at buttons only.
    const bool button;

    /// The feature's name in its controller, the action name for game controllers.
    const std::string& name() const { return _name; }
    AbstractController* controller() const { return _controller; }

    /// The raw value rescaled past the dead zone: 0 inside [-threshold, threshold],
    /// reaching ±1 at a raw ±1; negated with `reverse`.
    double value() const;
    double rawValue() const { return _raw; }
    /// Stores a raw value; a different one marks the feature changed.
    void setValue(double raw);

    bool on() const { return value() > threshold; }
    bool justOn() const { return changed && on(); }
    bool justOff() const { return changed && !on(); }

    /// The feature's part of its controller's tick.
    void update(double timeDiff, double time);
    /// Writes 0 through `setValue`.
    void reset() { setValue(0); }
    /// Clears the edge; with `resetValue` the raw value becomes 0 without a change.
    void consume(bool resetValue = false);
    /// Consumes a just-on edge, of the whole controller or only of this feature;
    /// returns whether there was one.
    bool consumeJustOn(bool consumeController = true);
    bool consumeJustOff(bool consumeController = true);
    /// Drives `feature` as a button from this one, unless this one reads 0.
    void setToBinary(ControllerFeature& feature, double threshold, bool greaterThan) const;

private:
    friend class AbstractController;
    bool consumeEdge(bool edge, bool consumeController);

    std::string _name;
    AbstractController* _controller = nullptr;
    double _raw = 0;
};

} // namespace framework
