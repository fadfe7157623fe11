#pragma once

#include "framework/control/PressListenerGroup.h"
#include "framework/control/controller/ControllerKeyBinding.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {
struct KeyEvent;
namespace classic {
class Stage;
}
} // namespace platform

namespace framework {

class AbstractController;
class ControllerFeature;

/// Turns the stage's key events into press listeners by key name (single
/// presses, double presses and a held key's repeats) and into the values of
/// controller features bound to keys. Owns the tables between key names and
/// the stage's key codes.
///
/// All state is static: one keyboard manager per process. It shuts down at
/// the program's exit by itself.
class KeyboardControlManager {
public:
    /// A fresh press of the last key within this many milliseconds is a double press.
    static inline double doublePressTime = 200;

    /// Builds the key tables, resets the timing and the bindings, and listens to
    /// the stage's key events at the default priority (none without a stage).
    static void init(platform::classic::Stage* stage);

    /// Adds a listener to the key's double group when `doublePress`, else to its
    /// hold group when `holdRepeat`, else to its single group. Unknown names are ignored.
    static void registerKeyPress(const std::string& key, const platform::ListenerKey& id,
                                 PressListenerGroup::Listener listener, bool doublePress = false,
                                 bool holdRepeat = false);
    /// Removes every occurrence of `id` from the group that the same choice names.
    static void unregisterKeyPress(const std::string& key, const platform::ListenerKey& id,
                                   bool doublePress = false, bool holdRepeat = false);
    static void clearKeyPresses();

    /// Gives the controller a new, empty key binding, dropping any it had.
    static void registerController(AbstractController& controller);
    static void unregisterController(const AbstractController& controller);
    static void clearControllers();

    /// Binds a key to a feature of a registered controller: while the key is down
    /// the feature holds `analogueValue`. Features of other controllers are ignored.
    static void addKey(ControllerFeature& feature, const std::string& keyName,
                       double analogueValue = 1);
    static void addKeyCode(ControllerFeature& feature, std::int64_t keyCode,
                           double analogueValue = 1);

    /// The first key code bound to the feature, 0 when none.
    static unsigned getKeyCode(const ControllerFeature& feature);
    /// The name of that code: "undefined" for a feature without a key.
    static std::optional<std::string> getKey(const ControllerFeature& feature);

    /// The code of a key name, 0 for a name not in the table.
    static unsigned keyToKeyCode(const std::string& key);
    /// The name of a key code, none for a code not in the table.
    static std::optional<std::string> keyCodeToKey(unsigned keyCode);

    static bool isKeyDown(unsigned keyCode);

    /// Stops listening and forgets everything (for tests; before the stage goes).
    static void reset();

private:
    struct KeyState {
        bool down = false;
        PressListenerGroup single;
        PressListenerGroup doublePress;
        PressListenerGroup hold;
    };

    static void onKeyDown(platform::KeyEvent& event);
    static void onKeyUp(platform::KeyEvent& event);
    static void applyBindings(unsigned keyCode);
    static PressListenerGroup* groupFor(const std::string& key, bool doublePress, bool holdRepeat);
    static ControllerKeyBinding* bindingOf(const AbstractController* controller);
    static bool isBound(const std::shared_ptr<ControllerKeyBinding>& binding);
    static void detach();
    static void shutDownAtExit();
    static void shutdown();

    static inline platform::classic::Stage* _stage = nullptr;
    static inline std::unordered_map<unsigned, std::string> _keyCodeToKey;
    static inline std::unordered_map<std::string, unsigned> _keyToKeyCode;
    static inline std::unordered_map<unsigned, KeyState> _keys;
    static inline unsigned _lastKey = 0;
    /// Time of the last key-down event, repeats included; none after a double press.
    static inline std::optional<double> _lastPressTime;
    /// In registration order.
    static inline std::vector<std::shared_ptr<ControllerKeyBinding>> _bindings;
    /// Set at exit; never destroyed, so it can still be read after the rest.
    static inline bool _shutDown = false;
};

} // namespace framework
