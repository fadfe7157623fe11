#include "framework/sequence/ConditionalStep.h"

namespace framework {

ConditionalStep::ConditionalStep(Function functionCall,
                                 std::vector<std::vector<Property>> properties, int conditionMode)
    : Step(std::move(functionCall)), _properties(std::move(properties)),
      _conditionMode(conditionMode) {}

bool ConditionalStep::conditionHolds() const {
    if (_conditionMode != MODE_AND && _conditionMode != MODE_OR) {
        return false;
    }
    const bool all = _conditionMode == MODE_AND;
    bool holds = all;
    for (const auto& objectProperties : _properties) {
        for (const Property& property : objectProperties) {
            if (all) {
                // A false condition stops the reading.
                if (!holds) {
                    return false;
                }
                holds = property();
            } else {
                holds = holds || property();
            }
        }
    }
    return holds;
}

bool ConditionalStep::applyStep() {
    if (!conditionHolds()) {
        return false;
    }
    return Step::applyStep();
}

} // namespace framework
