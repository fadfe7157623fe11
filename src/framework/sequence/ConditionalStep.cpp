/*
 * Evaluates the condition each time the step is tried and runs the step's function only when it
 * holds; a false return lets the sequence try the step again.
 */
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
    // A property may destroy the step (with its sequence): reading stops there.
    const std::weak_ptr<bool> alive = _alive;
    const bool all = _conditionMode == MODE_AND;
    // With no properties at all this starting value is the answer: AND holds, OR does not.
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
                // Once one property is true, the short-circuit skips reading the rest.
                holds = holds || property();
            }
            // Checked before the loops touch _properties again, which dies with the step.
            if (alive.expired()) {
                return false;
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
