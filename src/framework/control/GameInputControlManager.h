#pragma once

#include "framework/control/controller/ControllerGameInputBinding.h"
#include "platform/gameinput/InputBinder.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace platform::classic {
class Stage;
}

namespace framework {

class AbstractController;
class ControllerFeature;

/// Gives attached game controllers to controller slots, binds features to
/// controls through the platform's input binder (a feature's name is its
/// action), writes action values into features and, on each use, switches the
/// prompt map by the type of the device at gamepad index 0. A device's input
/// reaches the slot that holds it, and only that slot.
///
/// All state is static: one game-controller manager per process. It shuts
/// down at the program's exit by itself.
class GameInputControlManager {
public:
    static constexpr const char* TYPE_GENERIC = "genericGamepad";
    static constexpr const char* TYPE_XBOX360 = "xbox360";
    static constexpr const char* TYPE_PS3 = "ps3";
    static constexpr const char* TYPE_PS4 = "ps4";

    /// When set, a value change for which it gives false is dropped.
    using SanityCheck = std::function<bool(const std::string& action, double value, int slot)>;
    static inline SanityCheck sanityCheck;

    /// Creates the binder and follows devices coming and going; does nothing
    /// where the platform has no game controllers.
    static void init(platform::classic::Stage* stage);

    /// Whether the platform reports at least one game controller.
    static bool areDevicesFound();
    /// The device that a slot holds, or null.
    static platform::GameInputDevicePtr deviceOf(int controllerSlot);

    /// Binds the controller to a slot, replacing the slot's binding (the slot
    /// keeps its device, and the controls bound for the controller it had
    /// stop reaching it); a slot without a device takes the first one that no
    /// slot holds. Negative slots are ignored.
    static void registerController(AbstractController& controller, int controllerSlot = 0);
    /// Forgets the controller and frees its slots and device: nothing reaches it any more.
    static void unregisterController(const AbstractController& controller);
    static void clearControllers();

    /// Binds a control (by the binder's name) to a feature of a registered controller.
    static void addControl(ControllerFeature& feature, const std::string& controlName);
    /// The first control bound to the feature, or none.
    static std::optional<std::string> getControl(const ControllerFeature& feature);

    /// Drops the binder, the bindings and the device listeners (for tests).
    static void reset();

private:
    using BindingPtr = std::shared_ptr<ControllerGameInputBinding>;

    static void shutDownAtExit();
    static void shutdown();
    /// Tells the binder which slot hears each device.
    static void routeDevices();
    static void unbindSlot(int slot);
    static void onActionChanged(const std::string& action, double value, int slot);
    static void onDeviceAdded(const platform::GameInputDevicePtr& device);
    static void onDeviceRemoved(const platform::GameInputDevicePtr& device);
    /// Tells ControlManager of a use, with the prompt map for the type of the
    /// device at index 0; true when the input is to be swallowed.
    static bool reportUse();
    static BindingPtr bindingOf(const AbstractController* controller);
    /// Whether the slot still has that binding.
    static bool holds(int slot, const BindingPtr& binding);

    static inline std::unique_ptr<platform::InputBinder> _binder;
    /// By slot number; a slot without a binding has no entry.
    static inline std::map<int, BindingPtr> _slots;
    static inline std::unordered_map<const AbstractController*, BindingPtr> _controllerLookup;
    static inline std::map<platform::GameInputDevicePtr, BindingPtr> _deviceLookup;
    /// Set at exit; never destroyed, so it can still be read after the rest.
    static inline bool _shutDown = false;
};

} // namespace framework
