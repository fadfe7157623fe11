#include "framework/control/controller/ControllerFeature.h"

#include "framework/control/controller/AbstractController.h"

namespace framework {

double ControllerFeature::value() const {
    double rescaled = 0;
    if (_raw > threshold) {
        rescaled = (_raw - threshold) / (1 - threshold);
    } else if (_raw < -threshold) {
        rescaled = (_raw + threshold) / (1 - threshold);
    }
    return reverse ? -rescaled : rescaled;
}

void ControllerFeature::setValue(double raw) {
    if (raw != _raw) {
        changed = true;
    }
    _raw = raw;
}

void ControllerFeature::update(double timeDiff, double time) {
    timeSinceChange += timeDiff;
    if (changed) {
        timeSincePreviousChange = timeSinceChange;
        timeSinceChange = 0;
        timeOfChange = time;
    }
}

void ControllerFeature::consume(bool resetValue) {
    changed = false;
    if (resetValue) {
        _raw = 0;
    }
}

bool ControllerFeature::consumeEdge(bool edge, bool consumeController) {
    if (!edge) {
        return false;
    }
    // A feature that belongs to no controller can only consume itself.
    if (consumeController && _controller != nullptr) {
        _controller->consumeController();
    } else {
        consume();
    }
    return true;
}

bool ControllerFeature::consumeJustOn(bool consumeController) {
    return consumeEdge(justOn(), consumeController);
}

bool ControllerFeature::consumeJustOff(bool consumeController) {
    return consumeEdge(justOff(), consumeController);
}

void ControllerFeature::setToBinary(ControllerFeature& feature, double threshold,
                                    bool greaterThan) const {
    const double current = value();
    if (current == 0) {
        return;
    }
    const bool pressed = greaterThan ? current > threshold : current < threshold;
    feature.setValue(pressed ? 1 : 0);
}

} // namespace framework
