#pragma once

namespace framework {

/// A display of control prompts, refreshed by ControlManager::update.
///
/// Putting prompts up at paths of display objects and players, by the
/// controller feature they show, joins this interface with the controller
/// features of the input layer.
class IControlDisplay {
public:
    virtual ~IControlDisplay() = default;
    virtual void update(bool force = false) = 0;
    virtual void clear() = 0;
};

} // namespace framework
