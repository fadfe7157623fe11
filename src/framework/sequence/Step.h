#pragma once

#include <functional>

namespace framework {

/// One step of a Sequence: a function to run.
class Step {
public:
    using Function = std::function<void()>;

    explicit Step(Function functionCall) : _functionCall(std::move(functionCall)) {}
    virtual ~Step() = default;

    /// Runs the step; false when it declined to run, so it is tried again.
    virtual bool applyStep();

protected:
    Function _functionCall;
};

} // namespace framework
