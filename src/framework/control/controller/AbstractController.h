#pragma once

#include <string>
#include <utility>
#include <vector>

namespace framework {

class ControllerFeature;

/// A named set of buttons and axes. A subclass declares one ControllerFeature
/// member per button or axis and hands them, named, to `setFeatures`; its
/// owner ticks it once a frame with `reset`.
///
/// A controller leaves the keyboard and game-controller managers when it is
/// destroyed, so neither writes into features that are gone.
class AbstractController {
public:
    AbstractController() = default;
    virtual ~AbstractController();
    AbstractController(const AbstractController&) = delete;
    AbstractController& operator=(const AbstractController&) = delete;

    /// While false the keyboard manager leaves the controller alone and each tick
    /// zeroes its features.
    bool enabled = true;
    /// Set by the tick once any feature has changed; never cleared here.
    bool used = false;

    /// The per-frame tick: updates every feature's timing and clears its edge;
    /// a disabled controller's features are zeroed.
    void reset(double timeDiff, double time);
    /// Clears every feature's edge, keeping the values.
    void consumeController();
    /// Whether no button but `feature` is on or has changed within `timeout`.
    bool noOtherFeatures(const ControllerFeature& feature, double timeout = 0.1) const;

    /// The features' names in the order given to `setFeatures`.
    std::vector<std::string> featureNames() const;

protected:
    using NamedFeature = std::pair<std::string, ControllerFeature*>;
    /// For subclasses: their feature members with their names, in order.
    void setFeatures(std::vector<NamedFeature> features);

private:
    std::vector<NamedFeature> _features;
};

} // namespace framework
