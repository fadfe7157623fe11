/*
 * Calls the stored function, if set, and then returns true.
 */
#include "framework/sequence/Step.h"

namespace framework {

bool Step::applyStep() {
    if (_functionCall) {
        _functionCall();
    }
    return true;
}

} // namespace framework
