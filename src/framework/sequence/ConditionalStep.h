#pragma once

#include "framework/sequence/Step.h"

#include <functional>
#include <memory>
#include <vector>

namespace framework {

/// A step that runs only while its condition holds: properties of objects,
/// read when the step is tried. Entry i of the condition holds the
/// properties read on object i (one or several), each as a function that
/// reads it. A property that destroys the step makes the step decline.
class ConditionalStep : public Step {
public:
    static constexpr int MODE_AND = 1;
    static constexpr int MODE_OR = 2;

    using Property = std::function<bool()>;

    /// Any mode other than MODE_AND and MODE_OR never holds.
    ConditionalStep(Function functionCall, std::vector<std::vector<Property>> properties,
                    int conditionMode = MODE_AND);

    bool applyStep() override;

    int conditionMode() const { return _conditionMode; }

private:
    bool conditionHolds() const;

    std::vector<std::vector<Property>> _properties;
    int _conditionMode;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace framework
