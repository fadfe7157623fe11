/*
 * Lets the pointer reorder figures standing in a row. setup measures the slots from drawn paths,
 * setOrder installs an arrangement, and update, called repeatedly, eases figures towards their
 * slots and hands their positions to the player. _slots, _paths and the id order are parallel
 * lists, indexed by slot and always rearranged together; _draggingID is such an index, not a
 * figure's id. Move and release listeners exist only while a press is open.
 */
#include "game/game/KineDrag.h"

#include "framework/kine/control/pointerInPlayer.h"
#include "framework/kine/player/KinePlayer.h"
#include "platform/classic/Stage.h"
#include "platform/trace/Trace.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace game {

namespace {

// Paired with the object's address, a tag forms the key under which a listener is later removed.
enum ListenerTag : std::uintptr_t { PRESS, MOVE, RELEASE };

/// How far the dragged marcher is lifted while carried.
constexpr double LIFT = 50;
/// How far beyond the first and the last slot a press still picks a marcher.
constexpr double PRESS_MARGIN_X = 100;
/// Beyond half a slot: the first swap of a drag, then every later one.
constexpr double FIRST_SWAP_MARGIN = 10;
constexpr double LATER_SWAP_MARGIN = 30;

// True for a permutation of 0 to slots - 1. The range test comes first, so that seen is never
// indexed out of bounds.
bool isOrderOf(const KineDrag::Order& order, std::size_t slots) {
    if (order.size() != slots) {
        return false;
    }
    std::vector<bool> seen(slots, false);
    for (std::int32_t id : order) {
        if (id < 0 || static_cast<std::size_t>(id) >= slots || seen[id]) {
            return false;
        }
        seen[id] = true;
    }
    return true;
}

} // namespace

KineDrag::KineDrag(framework::kine::KinePlayer& player, platform::classic::Stage& stage)
    : _player(&player), _stage(&stage) {
    _stage->events.mouseDown.add(platform::ListenerKey(this, PRESS),
                                 [this](platform::PointerEvent& e) { onPress(e); });
}

KineDrag::~KineDrag() {
    destroy();
    *_alive = false;
}

// May run more than once, as the destructor calls it again: the null stage then skips the listener
// removal.
void KineDrag::destroy() {
    if (_stage != nullptr) {
        _stage->events.mouseDown.remove(platform::ListenerKey(this, PRESS));
        listenForDrag(false);
    }
    onMoveMade.removeAll();
    clearSlots();
    _pressed = false;
    _player = nullptr;
    _stage = nullptr;
}

void KineDrag::clearSlots() {
    _slots.clear();
    _paths.clear();
    // A new list, not a cleared one: after setOrder the old one is shared with the caller and
    // would be emptied there too.
    _currentIDOrder = std::make_shared<Order>();
    _originalOrder.clear();
    _draggingID = -1;
    _minDragX = _maxDragX = _pixelsPerRegion = 0;
    _minMoves = 0;
}

// Leaves either a full set of slots or none. Each path must already have been drawn, since its
// slot is read from the player's matrix for it. The paths must be given from left to right.
bool KineDrag::setup(std::vector<std::string> paths) {
    clearSlots();
    if (_player == nullptr) {
        return false;
    }
    auto refuse = [this](const std::string& why) {
        platform::Trace::line("KineDrag: cannot set up the slots (" + why + ")");
        clearSlots();
        return false;
    };
    if (paths.size() < 2) {
        return refuse("fewer than two paths");
    }
    for (std::size_t k = 0; k < paths.size(); ++k) {
        const platform::Matrix* matrix = _player->getStateMatrix(paths[k]);
        if (matrix == nullptr) {
            return refuse("\"" + paths[k] + "\" has not been drawn");
        }
        _slots.push_back(
            {std::make_shared<platform::Point>(platform::Point{matrix->tx, matrix->ty}),
             matrix->tx});
        _currentIDOrder->push_back(static_cast<std::int32_t>(k));
    }
    _paths = std::move(paths);
    _minDragX = _slots.front().position->x;
    _maxDragX = _slots.back().position->x;
    // Three slots have two gaps: ends at 100 and 300 give a spacing of 100. Only the ends are
    // measured, so the slots are taken as evenly spaced.
    _pixelsPerRegion = (_maxDragX - _minDragX) / static_cast<double>(_slots.size() - 1);
    // Every slot lookup divides by the spacing and clamps between the ends.
    if (!(_pixelsPerRegion > 0) || !std::isfinite(_pixelsPerRegion)) {
        return refuse("the paths do not stand from left to right");
    }
    return true;
}

// A rejected arrangement changes nothing. An accepted one is kept as the caller's own list, not a
// copy, so later swaps show up there.
bool KineDrag::setOrder(std::shared_ptr<Order> order) {
    if (!order || !isSetUp() || !isOrderOf(*order, _slots.size())) {
        platform::Trace::line("KineDrag: the arrangement is not an order of the slots");
        return false;
    }
    // The order in place until now becomes the one isSolved compares with; straight after setup
    // that is 0, 1, 2 and so on.
    _originalOrder = *_currentIDOrder;
    _minMoves = static_cast<int>(order->size() / 2);
    // The position object identifies the carried figure, as its slot index may change below.
    const std::shared_ptr<platform::Point> dragged =
        _draggingID >= 0 ? _slots[_draggingID].position : nullptr;
    // Entries name marchers, not the slots they stood in, so that setting a
    // second arrangement still puts each marcher where its id is listed.
    std::vector<std::size_t> slotOf(_slots.size());
    for (std::size_t k = 0; k < _originalOrder.size(); ++k) {
        slotOf[_originalOrder[k]] = k;
    }
    std::vector<Slot> slots;
    std::vector<std::string> paths;
    for (std::int32_t id : *order) {
        // With figures standing as {0, 1, 2}, the order {2, 0, 1} takes the entries from slots 2,
        // 0 and 1. Each copied entry still has its old target, which is why resetTargets must
        // follow.
        slots.push_back(_slots[slotOf[id]]);
        paths.push_back(_paths[slotOf[id]]);
    }
    _slots = std::move(slots);
    _paths = std::move(paths);
    _currentIDOrder = std::move(order);
    resetTargets();
    for (std::size_t k = 0; k < _slots.size(); ++k) {
        // Figures jump to their slots here, without the easing that update does.
        _slots[k].position->x = _slots[k].targetX;
        if (_slots[k].position == dragged) {
            // A marcher carried meanwhile stays carried, in its new slot.
            _draggingID = static_cast<int>(k);
        }
    }
    return true;
}

bool KineDrag::isSolved() const {
    // Without the first test, an empty row would count as solved before any arrangement is set.
    return !_originalOrder.empty() && *_currentIDOrder == _originalOrder;
}

std::string KineDrag::draggedPath() const {
    return _draggingID >= 0 ? _paths[_draggingID] : std::string();
}

void KineDrag::update() {
    if (!isSetUp() || _player == nullptr || _player->isDestroyed()) {
        return;
    }
    for (std::size_t k = 0; k < _slots.size(); ++k) {
        Slot& slot = _slots[k];
        if (static_cast<int>(k) != _draggingID) {
            // Halves the remaining distance at each call, so 80 becomes 40, then 20. The carried
            // figure is left out because onMove sets its x.
            slot.position->x += (slot.targetX - slot.position->x) * 0.5;
        }
        _player->setOverridePosition(slot.position, _paths[k]);
    }
}

void KineDrag::listenForDrag(bool listen) {
    auto& events = _stage->events;
    if (listen) {
        events.mouseMove.add(platform::ListenerKey(this, MOVE),
                             [this](platform::PointerEvent& e) { onMove(e); });
        events.mouseUp.add(platform::ListenerKey(this, RELEASE),
                           [this](platform::PointerEvent& e) { onRelease(e); });
    } else {
        events.mouseMove.remove(platform::ListenerKey(this, MOVE));
        events.mouseUp.remove(platform::ListenerKey(this, RELEASE));
    }
}

void KineDrag::onPress(platform::PointerEvent& event) {
    // A press while the last one is still open means its release never came
    // (it happened outside the window or while the app was away): end that
    // drag first, so the marcher is not left carried by the hovering pointer.
    if (_pressed && !endPress()) {
        // A listener destroyed this object while the old press was ended, so no member may be
        // touched any more.
        return;
    }
    if (_player == nullptr || _player->isDestroyed() || !_enabled || !isSetUp()) {
        return;
    }
    _pressed = true;
    _moveMade = false;
    // Comes before the hit test, so a press that misses the figures is also closed by its release.
    listenForDrag(true);
    // Slots are measured in the player's coordinates, so the stage position is converted before
    // comparing.
    const platform::Point local =
        framework::kine::pointerInPlayer(*_player, {event.stageX, event.stageY});
    if (local.x < _minDragX - PRESS_MARGIN_X || local.x > _maxDragX + PRESS_MARGIN_X ||
        local.y < minDragY || local.y > maxDragY) {
        return;
    }
    startDrag(local.x);
}

void KineDrag::startDrag(double x) {
    const double clamped = std::clamp(x, _minDragX, _maxDragX);
    const int last = numRegions() - 1;
    // Picks the nearest slot: with slots at 100, 200 and 300, x = 260 gives floor(1.6 + 0.5) = 2,
    // and x = 240 gives floor(1.4 + 0.5) = 1.
    _draggingID = std::clamp(
        static_cast<int>(std::floor((clamped - _minDragX) / _pixelsPerRegion + 0.5)), 0, last);
    _startDraggingID = _draggingID;
    platform::Point& position = *_slots[_draggingID].position;
    _startX = position.x;
    // The unclamped pointer position, so the figure follows the pointer's travel and does not jump
    // to it.
    _startMouseX = x;
    position.y -= LIFT;
    // For a figure at 200 and a spacing of 100, the first swap happens below 140 or above 260.
    _reorderMinX = _startX - _pixelsPerRegion * 0.5 - FIRST_SWAP_MARGIN;
    _reorderMaxX = _startX + _pixelsPerRegion * 0.5 + FIRST_SWAP_MARGIN;
    _startDragOrder = *_currentIDOrder;
    // A copy, so the name stays valid if a listener changes the paths during the dispatch.
    const std::string path = _paths[_draggingID];
    raiseLayer(path);
    onStartDrag.dispatch(path);
}

// Moves the path's layer behind the other layers in use, keeping their order: raising B in {A, B,
// C, D} gives {A, C, D, B}. This edits the clip's current frame in place; other frames are
// untouched. If the clip, frame or layer is not found, nothing happens.
void KineDrag::raiseLayer(const std::string& path) {
    const framework::kine::KineClipPtr& clip = _player->kineClip();
    if (!clip) {
        return;
    }
    const std::size_t timelineID = static_cast<std::size_t>(clip->root.libraryID);
    const std::int32_t frameNumber = _player->getCurrentFrame();
    if (timelineID >= clip->timelineLibrary.size() || frameNumber < 1) {
        return;
    }
    auto& frames = clip->timelineLibrary[timelineID].frames;
    if (static_cast<std::size_t>(frameNumber) >= frames.size() || !frames[frameNumber]) {
        return;
    }
    framework::kine::KineFrame& frame = *frames[frameNumber];
    const auto layers = frame.layers.begin();
    // Only the first layersNum entries are in use, so the search and the rotation stay within
    // them; the clamp guards against a count beyond the vector.
    const auto end =
        layers + std::clamp<std::ptrdiff_t>(frame.layersNum, 0,
                                            static_cast<std::ptrdiff_t>(frame.layers.size()));
    const auto found = std::find_if(layers, end, [&](const framework::kine::KineLayer& layer) {
        return layer.referencable && layer.pathID >= 0 &&
               static_cast<std::size_t>(layer.pathID) < clip->pathLibrary.size() &&
               clip->pathLibrary[layer.pathID] == path;
    });
    if (found != end) {
        std::rotate(found, found + 1, end);
    }
}

void KineDrag::onMove(platform::PointerEvent& event) {
    // The move listener also runs for a press that picked up nothing.
    if (_draggingID < 0 || _player == nullptr) {
        return;
    }
    const platform::Point local =
        framework::kine::pointerInPlayer(*_player, {event.stageX, event.stageY});
    const double x = std::clamp(_startX + (local.x - _startMouseX), _minDragX, _maxDragX);
    _slots[_draggingID].position->x = x;
    // One event swaps by one slot at most, so a fast pointer needs further move events to cross
    // several. The index tests keep the neighbour within the row.
    if (x < _reorderMinX && _draggingID > 0) {
        swap(-1);
    } else if (x > _reorderMaxX && _draggingID < numRegions() - 1) {
        swap(1);
    }
}

void KineDrag::swap(int direction) {
    _moveMade = true;
    shiftDragged(direction);
    const int to = _draggingID;
    // The limits are now wider and centred on the new slot. At a spacing of 100, passing 260 moves
    // a figure to the slot at 300, whose limits are 220 and 380, so small movements around 260 do
    // not swap it back and forth.
    _reorderMinX = slotX(to) - _pixelsPerRegion * 0.5 - LATER_SWAP_MARGIN;
    _reorderMaxX = slotX(to) + _pixelsPerRegion * 0.5 + LATER_SWAP_MARGIN;
}

// The caller must make sure the neighbour exists. The displaced figure gets a new target and
// glides there in update; the carried one keeps its position.
void KineDrag::shiftDragged(int direction) {
    const int to = _draggingID + direction;
    std::swap(_slots[_draggingID], _slots[to]);
    std::swap(_paths[_draggingID], _paths[to]);
    std::swap((*_currentIDOrder)[_draggingID], (*_currentIDOrder)[to]);
    _draggingID = to;
    resetTargets();
}

// Disabling during a drag undoes it: the figure steps back one slot at a time, which also returns
// the neighbours it passed. Unless setOrder intervened, the order then equals the one at the
// press, so endPress reports no move.
void KineDrag::setEnabled(bool enabled) {
    _enabled = enabled;
    if (enabled || !_pressed) {
        return;
    }
    while (_draggingID >= 0 && _draggingID != _startDraggingID) {
        shiftDragged(_draggingID < _startDraggingID ? 1 : -1);
    }
    endPress();
}

void KineDrag::resetTargets() {
    for (std::size_t k = 0; k < _slots.size(); ++k) {
        _slots[k].targetX = slotX(static_cast<int>(k));
    }
}

void KineDrag::onRelease(platform::PointerEvent&) {
    endPress();
}

// Ends a press, whether or not it carried a figure. Returns false if a listener destroyed this
// object, and callers must then stop using it.
bool KineDrag::endPress() {
    _pressed = false;
    if (_stage != nullptr) {
        listenForDrag(false);
    }
    if (_draggingID < 0) {
        return true;
    }
    const std::string path = _paths[_draggingID];
    // Takes back the lift from startDrag. The x is left alone, and update eases it into the slot.
    _slots[_draggingID].position->y += LIFT;
    // Cleared before the dispatches, so listeners find no drag in progress.
    _draggingID = -1;
    // This copy of the pointer keeps the flag readable even after the object itself is gone.
    const std::shared_ptr<bool> alive = _alive;
    // Carrying a figure away and back again swaps slots but restores the order, so it does not
    // count as a move.
    if (_moveMade && *_currentIDOrder != _startDragOrder) {
        onMoveMade.dispatch();
        if (!*alive) {
            return false;
        }
    }
    onStopDrag.dispatch(path);
    return *alive;
}

} // namespace game
