#pragma once

#include "framework/sequence/Step.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace framework {

/// Steps run one at a time, each when the one before asks for the next.
///
/// The index moves past a step before the step runs, so a step that calls
/// `nextStep` itself runs the following step inside its own call. A step
/// that declines (a ConditionalStep whose condition does not hold) or
/// throws stays next, and the following `nextStep` tries it again; a step
/// that throws after a later step started inside it leaves the index where
/// that step left it.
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
    /// Steps started so far, to tell whether a step started another.
    std::uint64_t _stepsStarted = 0;
    /// Gone with the sequence, which a step may destroy.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace framework
