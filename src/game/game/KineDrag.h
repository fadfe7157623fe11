#pragma once

#include "platform/geom/Point.h"
#include "platform/signals/Signal.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace framework::kine {
class KinePlayer;
}
namespace platform {
struct PointerEvent;
namespace classic {
class Stage;
}
} // namespace platform

namespace game {

/// Lets the player reorder the marchers of the band by dragging them sideways.
///
/// The marchers are named paths of one Kine player standing in evenly spaced
/// slots along x (player-local units). A press in the zone around the row picks
/// up the marcher of the nearest slot and lifts it; dragging it half a slot
/// plus 10 units swaps it with that neighbour (each later swap needs half a
/// slot plus 30 units past its new slot), and the other marchers ease halfway
/// to their slots at every `update`. The dragged marcher's layer is moved to
/// the top of the root frame, in the clip data itself, so it is drawn over
/// the others.
///
/// The arrangement (slot to marcher id, setup giving the marcher of slot k the
/// id k) is the array handed to `setOrder`, changed in place, so that its other
/// holders see every move. It is solved when it equals the arrangement held
/// just before `setOrder`: the identity when the order is set once after setup.
///
///     KineDrag drag(bandPlayer, stage);      // after the band has drawn once
///     drag.setup({"marcher3", "marcher2", "marcher1"});  // smallest x first
///     drag.setOrder(GameData::currentOrder);
///     drag.onMoveMade.add(...);
///
/// The player must outlive the controller, or `destroy` must come first.
/// Signal listeners may destroy or delete the controller.
class KineDrag {
public:
    using Order = std::vector<std::int32_t>;

    KineDrag(framework::kine::KinePlayer& player, platform::classic::Stage& stage);
    ~KineDrag();
    KineDrag(const KineDrag&) = delete;
    KineDrag& operator=(const KineDrag&) = delete;

    /// Presses are ignored while disabled. Disabling ends a drag under way
    /// without a move: the marcher goes back to the slot it was picked from.
    void setEnabled(bool enabled);
    bool enabled() const { return _enabled; }
    /// The press zone's vertical band, player-local.
    double minDragY = 0;
    double maxDragY = 0;

    /// A release ended a drag that changed the arrangement.
    platform::Signal<> onMoveMade;
    /// A drag began on the marcher at this path.
    platform::Signal<const std::string&> onStartDrag;
    /// The drag of the marcher at this path ended.
    platform::Signal<const std::string&> onStopDrag;

    /// Reads the slots from the marchers' drawn positions: `paths` from the
    /// smallest x to the largest, at least two, spaced evenly, each drawn at
    /// least once. Anything else is refused with a trace line and leaves the
    /// controller without slots, ignoring the pointer.
    bool setup(std::vector<std::string> paths);
    bool isSetUp() const { return !_slots.empty(); }

    /// The arrangement array itself.
    const std::shared_ptr<Order>& order() const { return _currentIDOrder; }
    /// Adopts `order` as the arrangement: slot k takes the marcher order[k],
    /// every marcher jumps to its slot, and the arrangement held so far becomes
    /// the solution. An array that is not an order of the slots is refused
    /// with a trace line.
    bool setOrder(std::shared_ptr<Order> order);
    bool isSolved() const;

    /// The paths by slot (reordered as marchers move).
    const std::vector<std::string>& paths() const { return _paths; }
    int numRegions() const { return static_cast<int>(_slots.size()); }
    double pixelsPerRegion() const { return _pixelsPerRegion; }
    /// Half the slot count, rounded down: the fewest moves of a starting arrangement.
    int minMoves() const { return _minMoves; }
    /// The path of the marcher being dragged, or "".
    std::string draggedPath() const;

    /// Once a frame: eases the marchers that are not dragged halfway to their
    /// slots and hands every position to the player.
    void update();
    /// Stops listening to the stage, drops the slots and removes every
    /// listener of `onMoveMade`; harmless twice.
    void destroy();

private:
    /// One slot: the position of the marcher standing in it (its override
    /// position, which moves with the marcher) and where it is eased to.
    struct Slot {
        std::shared_ptr<platform::Point> position;
        double targetX = 0;
    };

    void onPress(platform::PointerEvent& event);
    void onMove(platform::PointerEvent& event);
    void onRelease(platform::PointerEvent& event);
    /// Ends the press; false when a signal listener destroyed or deleted the controller.
    bool endPress();
    void startDrag(double x);
    void swap(int direction);
    /// The dragged marcher's entries one slot in `direction`, the neighbour's into its place.
    void shiftDragged(int direction);
    void setReorderWindow(double margin);
    void resetTargets();
    double slotX(int slot) const { return _minDragX + slot * _pixelsPerRegion; }
    void listenForDrag(bool listen);
    void raiseLayer(const std::string& path);
    void clearSlots();

    framework::kine::KinePlayer* _player;
    platform::classic::Stage* _stage;

    std::vector<Slot> _slots;
    std::vector<std::string> _paths;
    std::shared_ptr<Order> _currentIDOrder;
    Order _originalOrder;
    Order _startDragOrder;
    double _minDragX = 0;
    double _maxDragX = 0;
    double _pixelsPerRegion = 0;
    int _minMoves = 0;

    bool _enabled = true;
    bool _pressed = false;
    /// The dragged marcher's slot, or -1, and the slot it was picked from.
    int _draggingID = -1;
    int _startDraggingID = -1;
    double _startX = 0;
    double _startMouseX = 0;
    double _reorderMinX = 0;
    double _reorderMaxX = 0;
    bool _moveMade = false;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace game
