#pragma once

#include "framework/sequence/Step.h"

#include <memory>
#include <vector>

namespace framework {

/// Steps run one at a time, each when the one before asks for the next.
///
/// The index moves past a step before the step runs, so a step that calls
/// `nextStep` itself runs the following step inside its own call. A step
/// that declines (a ConditionalStep whose condition does not hold) stays
/// next, and the following `nextStep` tries it again.
class Sequence {
public:
    void addStep(std::unique_ptr<Step> step);
    template <typename S, typename... Args> void add(Args&&... args) {
        addStep(std::make_unique<S>(std::forward<Args>(args)...));
    }

    /// Runs the next step; past the last step it does nothing.
    void nextStep();
    void reset() { _currentStepID = 0; }

    std::size_t currentStepID() const { return _currentStepID; }
    std::size_t size() const { return _steps.size(); }

private:
    std::vector<std::unique_ptr<Step>> _steps;
    std::size_t _currentStepID = 0;
};

} // namespace framework
