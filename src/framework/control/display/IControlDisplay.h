#pragma once

#include <string>
#include <variant>

namespace platform::classic {
class DisplayObject;
}

namespace framework {

class ControllerFeature;
namespace kine {
class KinePlayer;
}

/// What a prompt is put on: a classic display object or a Kine player.
using PromptTarget = std::variant<platform::classic::DisplayObject*, kine::KinePlayer*>;

/// A display of control prompts, refreshed by ControlManager::update. A prompt
/// shows, at a path inside its target, the current prompt map's frame for the
/// control bound to its feature.
class IControlDisplay {
public:
    virtual ~IControlDisplay() = default;
    virtual void update(bool force = false) = 0;
    virtual void add(PromptTarget target, const std::string& path,
                     const ControllerFeature& feature) = 0;
    virtual void change(PromptTarget target, const std::string& path,
                        const ControllerFeature& feature) = 0;
    virtual void remove(PromptTarget target, const std::string& path,
                        const ControllerFeature& feature) = 0;
    virtual void clear() = 0;
};

} // namespace framework
