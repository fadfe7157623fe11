#include "framework/sequence/Sequence.h"

namespace framework {

void Sequence::addStep(std::unique_ptr<Step> step) {
    _steps.push_back(std::move(step));
}

void Sequence::nextStep() {
    if (_currentStepID >= _steps.size()) {
        return;
    }
    // The step object stays put while steps are added, since the list holds pointers.
    const std::size_t stepID = _currentStepID;
    Step& step = *_steps[stepID];
    _currentStepID = stepID + 1;
    const std::uint64_t started = ++_stepsStarted;
    // The step may destroy the sequence, which then is left alone.
    const std::weak_ptr<bool> alive = _alive;
    bool ran = false;
    try {
        ran = step.applyStep();
    } catch (...) {
        // A step that failed stays next, unless a later one started inside it.
        if (!alive.expired() && _stepsStarted == started) {
            _currentStepID = stepID;
        }
        throw;
    }
    if (!ran && !alive.expired()) {
        _currentStepID = stepID;
    }
}

} // namespace framework
