#include "framework/control/controller/AbstractController.h"

#include "framework/control/GameInputControlManager.h"
#include "framework/control/KeyboardControlManager.h"
#include "framework/control/controller/ControllerFeature.h"

namespace framework {

AbstractController::~AbstractController() {
    KeyboardControlManager::unregisterController(*this);
    GameInputControlManager::unregisterController(*this);
}

void AbstractController::setFeatures(std::vector<NamedFeature> features) {
    _features = std::move(features);
    for (auto& [name, feature] : _features) {
        feature->_controller = this;
        feature->_name = name;
    }
}

std::vector<std::string> AbstractController::featureNames() const {
    std::vector<std::string> names;
    for (const auto& named : _features) {
        names.push_back(named.first);
    }
    return names;
}

void AbstractController::reset(double timeDiff, double time) {
    for (const auto& named : _features) {
        ControllerFeature& feature = *named.second;
        feature.update(timeDiff, time);
        if (feature.changed) {
            used = true;
        }
        feature.changed = false;
        if (!enabled) {
            feature.reset();
        }
    }
}

void AbstractController::consumeController() {
    for (const auto& named : _features) {
        named.second->consume();
    }
}

bool AbstractController::noOtherFeatures(const ControllerFeature& feature, double timeout) const {
    for (const auto& named : _features) {
        const ControllerFeature& other = *named.second;
        if (&other == &feature || !other.button) {
            continue;
        }
        if (other.on() || other.timeSinceChange <= timeout) {
            return false;
        }
    }
    return true;
}

} // namespace framework
