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
    Step& step = *_steps[_currentStepID];
    ++_currentStepID;
    if (!step.applyStep()) {
        --_currentStepID;
    }
}

} // namespace framework
