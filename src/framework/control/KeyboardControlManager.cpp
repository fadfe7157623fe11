/*
 * Turns the stage's key events into calls to press listeners and into values for the features of
 * registered controllers. On a key down the listeners come first, and a group whose call returns
 * true keeps the key from the controllers; a key up skips the listeners and writes 0 to the bound
 * features. Key names resolve through tables that init() fills. Since init() begins with a full
 * reset, listeners and controllers have to be registered after it.
 */
#include "framework/control/KeyboardControlManager.h"

#include "framework/control/ControlManager.h"
#include "framework/control/controller/AbstractController.h"
#include "framework/control/controller/ControllerFeature.h"
#include "platform/classic/Stage.h"
#include "platform/events/KeyCode.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace framework {

using platform::KeyCode;
using platform::KeyEvent;

namespace {
// The address of a static member serves as identity and the number tells the two listeners apart.
// detach() removes them by these same keys.
const platform::ListenerKey downKey(&KeyboardControlManager::doublePressTime, 1);
const platform::ListenerKey upKey(&KeyboardControlManager::doublePressTime, 2);
} // namespace

void KeyboardControlManager::init(platform::classic::Stage* stage) {
    // Leaves the stage of an earlier init() first, so that its keys are not heard twice.
    reset();
    shutDownAtExit();
    // Code 0 means "no key": keyToKeyCode() returns it for unknown names, and groupFor() and
    // addKeyCode() refuse it.
    _keyCodeToKey = {{0, "undefined"}};
    _keyToKeyCode = {{"charcodestrings", 0}};
    for (const KeyCode::Named& named : KeyCode::names()) {
        // emplace() keeps the first entry, so if two names share a code, both resolve to it but
        // the code reads back as the first name.
        _keyCodeToKey.emplace(named.code, named.name);
        _keyToKeyCode.emplace(named.name, named.code);
    }
    for (char digit = '0'; digit <= '9'; ++digit) {
        std::string name = "number_";
        name += digit;
        // "number_7" becomes DIGIT_0 + 7. These names are added in this direction only, so
        // keyCodeToKey() does not return them on their account.
        _keyToKeyCode.emplace(std::move(name), KeyCode::DIGIT_0 + unsigned(digit - '0'));
    }
    _lastPressTime = static_cast<double>(platform::Time::millis());
    if (stage != nullptr) {
        _stage = stage;
        stage->events.keyDown.add(downKey, &KeyboardControlManager::onKeyDown);
        stage->events.keyUp.add(upKey, &KeyboardControlManager::onKeyUp);
    }
}

void KeyboardControlManager::onKeyDown(KeyEvent& event) {
    const unsigned code = event.keyCode;
    // Done before the listeners are asked, so it holds even when none of them takes the key.
    if (code == KeyCode::ESCAPE) {
        event.preventDefault();
    }
    const double now = static_cast<double>(platform::Time::millis());
    const double elapsed =
        _lastPressTime ? now - *_lastPressTime : std::numeric_limits<double>::infinity();
    // Stored on every key down, repeats of a held key included, so the gap is measured from the
    // latest key-down event of any key.
    _lastPressTime = now;

    KeyState& state = _keys[code];
    const bool wasDown = state.down;
    state.down = true;
    // A key down for a key that is already down is a repeat and goes to the hold listeners. Only a
    // fresh press is sorted into single or double, and just one group is called.
    const PressListenerGroup* group = &state.hold;
    if (!wasDown) {
        // With a limit of 200 ms, presses of one key at 1000, 1150 and 1300 ms, each released at
        // once, give single, double, single: the second comes after 150 ms, and the third finds no
        // stored time, so its gap is infinite. A gap of exactly 200 ms is not a double press.
        const bool isDouble = code == _lastKey && elapsed < doublePressTime;
        _lastKey = code;
        if (isDouble) {
            // A third press must not pair with this one.
            _lastPressTime.reset();
            group = &state.doublePress;
        } else {
            group = &state.single;
        }
    }
    if (group->call()) {
        event.stopImmediatePropagation();
        event.preventDefault();
        return;
    }
    // Reached by repeats as well, so a held key writes its values again on each one.
    applyBindings(code);
}

void KeyboardControlManager::applyBindings(unsigned keyCode) {
    // Listeners of a map switch may register or drop controllers meanwhile.
    const auto bindings = _bindings;
    for (const auto& binding : bindings) {
        // Asked anew for each binding, because the copied list may still hold one that was dropped
        // while an earlier binding was handled.
        if (!isBound(binding) || !binding->controller->enabled ||
            !binding->featureKeyLookup.contains(keyCode)) {
            continue;
        }
        // The key that switches the prompts is swallowed for this binding. The second isBound() is
        // needed because listeners of that switch have just run.
        if (ControlManager::onUseKeyboard() || !isBound(binding)) {
            continue;
        }
        // A copy, so the loop stays valid even if a feature's reaction binds further keys.
        const auto keyed = binding->featureKeyLookup[keyCode];
        for (const auto& [feature, analogueValue] : keyed) {
            feature->setValue(analogueValue);
        }
    }
}

void KeyboardControlManager::onKeyUp(KeyEvent& event) {
    const unsigned code = event.keyCode;
    // find() instead of indexing, so releasing an unknown key adds no entry.
    if (auto it = _keys.find(code); it != _keys.end()) {
        it->second.down = false;
    }
    for (const auto& binding : _bindings) {
        if (!binding->controller->enabled) {
            continue;
        }
        if (auto it = binding->featureKeyLookup.find(code); it != binding->featureKeyLookup.end()) {
            for (const auto& keyed : it->second) {
                // Written without reporting a use to ControlManager, and even if the key down was
                // swallowed, so a release cannot be eaten by a prompt switch.
                keyed.feature->setValue(0);
            }
        }
    }
}

// doublePress takes precedence over holdRepeat. A listener has to be unregistered with the same
// flags it was registered with, or another group is searched. The pointer leads into _keys and
// must not be kept across reset().
PressListenerGroup* KeyboardControlManager::groupFor(const std::string& key, bool doublePress,
                                                     bool holdRepeat) {
    const unsigned code = keyToKeyCode(key);
    if (code == 0) {
        return nullptr;
    }
    KeyState& state = _keys[code];
    return doublePress ? &state.doublePress : holdRepeat ? &state.hold : &state.single;
}

void KeyboardControlManager::registerKeyPress(const std::string& key,
                                              const platform::ListenerKey& id,
                                              PressListenerGroup::Listener listener,
                                              bool doublePress, bool holdRepeat) {
    if (PressListenerGroup* group = groupFor(key, doublePress, holdRepeat)) {
        group->addListener(id, std::move(listener));
    }
}

void KeyboardControlManager::unregisterKeyPress(const std::string& key,
                                                const platform::ListenerKey& id, bool doublePress,
                                                bool holdRepeat) {
    if (PressListenerGroup* group = groupFor(key, doublePress, holdRepeat)) {
        group->removeListener(id);
    }
}

// The down flags stay, so a key held at this moment still counts as a repeat on its next key down.
void KeyboardControlManager::clearKeyPresses() {
    for (auto& [code, state] : _keys) {
        state.single.clearListeners();
        state.doublePress.clearListeners();
        state.hold.clearListeners();
    }
}

void KeyboardControlManager::registerController(AbstractController& controller) {
    shutDownAtExit();
    // Keeps one binding per controller, which bindingOf() relies on. Registering again therefore
    // starts without keys, and they have to be added anew.
    unregisterController(controller);
    auto binding = std::make_shared<ControllerKeyBinding>();
    binding->controller = &controller;
    _bindings.push_back(std::move(binding));
}

void KeyboardControlManager::unregisterController(const AbstractController& controller) {
    // After the exit handler has run, the static list may already be destroyed, so a late
    // controller must not touch it.
    if (_shutDown) {
        return;
    }
    std::erase_if(_bindings,
                  [&](const auto& binding) { return binding->controller == &controller; });
}

void KeyboardControlManager::clearControllers() {
    _bindings.clear();
}

ControllerKeyBinding* KeyboardControlManager::bindingOf(const AbstractController* controller) {
    auto it = std::find_if(_bindings.begin(), _bindings.end(),
                           [&](const auto& binding) { return binding->controller == controller; });
    return it != _bindings.end() ? it->get() : nullptr;
}

bool KeyboardControlManager::isBound(const std::shared_ptr<ControllerKeyBinding>& binding) {
    return std::find(_bindings.begin(), _bindings.end(), binding) != _bindings.end();
}

void KeyboardControlManager::addKey(ControllerFeature& feature, const std::string& keyName,
                                    double analogueValue) {
    addKeyCode(feature, keyToKeyCode(keyName), analogueValue);
}

void KeyboardControlManager::addKeyCode(ControllerFeature& feature, std::int64_t keyCode,
                                        double analogueValue) {
    // The wide type lets negative and too large codes be rejected before the cast, which would
    // otherwise wrap them onto other keys. An unknown key name arrives as 0 and ends here too.
    if (keyCode <= 0 || keyCode > std::numeric_limits<unsigned>::max()) {
        return;
    }
    ControllerKeyBinding* binding = bindingOf(feature.controller());
    if (binding == nullptr) {
        return;
    }
    const auto code = static_cast<unsigned>(keyCode);
    _keys.try_emplace(code);
    binding->featureKeyLookup[code].push_back({&feature, analogueValue});
    binding->keyFeatureLookup[&feature].push_back(code);
}

unsigned KeyboardControlManager::getKeyCode(const ControllerFeature& feature) {
    const ControllerKeyBinding* binding = bindingOf(feature.controller());
    if (binding == nullptr) {
        return 0;
    }
    auto it = binding->keyFeatureLookup.find(&feature);
    // addKeyCode() creates an entry together with its first code, so front() has an element; it is
    // the key that was bound first.
    return it != binding->keyFeatureLookup.end() ? it->second.front() : 0;
}

// After init(), a feature without a key gives "undefined" and not an empty result, because code 0
// has that name in the table.
std::optional<std::string> KeyboardControlManager::getKey(const ControllerFeature& feature) {
    return keyCodeToKey(getKeyCode(feature));
}

unsigned KeyboardControlManager::keyToKeyCode(const std::string& key) {
    auto it = _keyToKeyCode.find(key);
    return it != _keyToKeyCode.end() ? it->second : 0;
}

std::optional<std::string> KeyboardControlManager::keyCodeToKey(unsigned keyCode) {
    auto it = _keyCodeToKey.find(keyCode);
    if (it == _keyCodeToKey.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool KeyboardControlManager::isKeyDown(unsigned keyCode) {
    auto it = _keys.find(keyCode);
    return it != _keys.end() && it->second.down;
}

// Uses the stage, so the stage must still exist when reset() or a new init() runs.
void KeyboardControlManager::detach() {
    if (_stage != nullptr) {
        _stage->events.keyDown.remove(downKey);
        _stage->events.keyUp.remove(upKey);
    }
    _stage = nullptr;
}

void KeyboardControlManager::shutDownAtExit() {
    // The local static registers the handler once, however often this is called.
    static const bool registered = std::atexit(&KeyboardControlManager::shutdown) == 0;
    static_cast<void>(registered);
}

void KeyboardControlManager::shutdown() {
    // The stage may be gone by now: it is forgotten, not told.
    _stage = nullptr;
    _bindings.clear();
    // Controllers that outlive this (program-wide ones) find nothing to leave.
    _shutDown = true;
}

void KeyboardControlManager::reset() {
    detach();
    _keyCodeToKey.clear();
    _keyToKeyCode.clear();
    _keys.clear();
    _lastKey = 0;
    _lastPressTime.reset();
    _bindings.clear();
    // A custom limit is lost here, and so in init() as well; set it afterwards.
    doublePressTime = 200;
}

} // namespace framework
