/*
 * Turns stage presses, moves and releases into button behaviour for named areas over one player.
 * The listeners mostly record; `update` then replays the recorded presses and releases in order
 * and finishes with the pointer as it is now. Each goes through `answerAt`, which converts the
 * position, has `walkAreas` pick the over area and hands that area to `answerButton` for its
 * states, frames and callbacks. `_list` keeps the order and `_lookup` the paths of the same shared
 * areas, so adding and removing must touch both. Callbacks run through `callFor`, whose false
 * result must be passed straight up, since the handler may be gone.
 */
#include "framework/kine/control/KineClick.h"

#include "framework/control/MouseControlManager.h"
#include "framework/kine/control/pointerInPlayer.h"
#include "framework/kine/player/KinePlayer.h"
#include "framework/maths/Vector2D.h"
#include "platform/classic/Stage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace framework::kine {

namespace {

// Paired with `this` in a listener key, so that each handler can take its own three listeners off
// the stage again.
enum ListenerTag : std::uintptr_t { PRESS, MOVE, RELEASE };

constexpr double DEGREES_TO_RADIANS = 3.141592653589793 / 180;

} // namespace

void KineClick::resetStatics() {
    enabled = true;
    touchMode = false;
    paddingH = paddingV = 0;
    mouseCursor = "auto";
}

KineClick::KineClick(KinePlayer& player, platform::classic::Stage& stage)
    : _player(&player), _playerAlive(player.aliveFlag()), _stage(&stage) {
    auto& events = stage.events;
    events.mouseDown.add(
        platform::ListenerKey(this, PRESS), [this](platform::PointerEvent& e) { onPress(e); },
        LISTENER_PRIORITY);
    events.mouseMove.add(
        platform::ListenerKey(this, MOVE), [this](platform::PointerEvent& e) { onMove(e); },
        LISTENER_PRIORITY);
    events.mouseUp.add(
        platform::ListenerKey(this, RELEASE), [this](platform::PointerEvent& e) { onRelease(e); },
        LISTENER_PRIORITY);
}

KineClick::~KineClick() {
    destroy();
}

// May run twice, as the destructor calls it too: the second time `_stage` is null and the lists
// are empty. Areas are shared, so one held elsewhere outlives the clearing, which is why its click
// callback is emptied first. `_alive` goes false last for a `callFor` or `update` still on the
// stack, which holds its own copy of the flag.
void KineClick::destroy() {
    if (_stage != nullptr) {
        _stage->events.mouseDown.remove(platform::ListenerKey(this, PRESS));
        _stage->events.mouseMove.remove(platform::ListenerKey(this, MOVE));
        _stage->events.mouseUp.remove(platform::ListenerKey(this, RELEASE));
    }
    for (const AreaPtr& area : _list) {
        area->onClick = nullptr;
    }
    _list.clear();
    _lookup.clear();
    _over = nullptr;
    _pressed = nullptr;
    _delivered.clear();
    _answered = 0;
    _player = nullptr;
    _playerAlive = nullptr;
    _stage = nullptr;
    *_alive = false;
}

// The press is recorded before any absorbing, so `update` answers it either way. Absorbing cannot
// wait for `update`, because an event can be stopped only while it is being delivered.
void KineClick::onPress(platform::PointerEvent& event) {
    _buttonDown = true;
    record({true, false, {event.stageX, event.stageY}});
    KinePlayer* const player = livePlayer();
    if (!absorbsMouseEvent || player == nullptr) {
        return;
    }
    _mouse = pointerInPlayer(*player, {event.stageX, event.stageY});
    for (const AreaPtr& area : _list) {
        if (area->enabled && hitTest(*area, _mouse)) {
            event.stopImmediatePropagation();
            event.preventDefault();
            return;
        }
    }
}

void KineClick::onMove(platform::PointerEvent&) {
    _moved = true;
}

void KineClick::onRelease(platform::PointerEvent& event) {
    _buttonDown = false;
    record({false, event.lost, {event.stageX, event.stageY}});
}

void KineClick::record(PointerButton button) {
    // Bounded for an owner that stops updating while the pointer goes on.
    if (_delivered.size() - _answered >= MAX_WAITING_BUTTONS) {
        // Drops the oldest entry still waiting and leaves the answered ones before it, so
        // `_answered` stays a valid index. With 2 answered and 66 stored, entry 2 goes and the new
        // one brings the waiting count back to 64.
        _delivered.erase(_delivered.begin() + static_cast<std::ptrdiff_t>(_answered));
    }
    _delivered.push_back(button);
}

// With 5 recorded and 2 answered, the fifth alone is left and still waits. When all are answered
// nothing is left, so that no old press or release is answered twice.
void KineClick::keepLastDelivered() {
    if (_answered < _delivered.size()) {
        _delivered.erase(_delivered.begin(), _delivered.end() - 1);
    } else {
        _delivered.clear();
    }
    _answered = 0;
}

double KineClick::wrapped(double value, double period) {
    // Only a positive, finite period wraps: any other would never bring the value into range.
    if (!(period > 0) || !std::isfinite(period)) {
        return value;
    }
    // `fmod` keeps the sign of the value, hence the added period: with a period of 100, 250 gives
    // 50, while -30 gives -30 and then 70.
    const double inRange = std::fmod(value, period);
    return inRange < 0 ? inRange + period : inRange;
}

// Tests in the rectangle's own axes, measured from its top-left corner, so a turned area needs no
// corner arithmetic. Edges count as hits: a width of 100 with `paddingH` 10 accepts x from -10 to
// 110.
bool KineClick::hitTest(KineArea& area, platform::Point local) const {
    Vector2D offset(local.x - area.x, local.y - area.y);
    if (area.r != 0) {
        offset = offset.rotate(area.r, true);
    }
    // Written so that an offset that is not a number (an area turned by a
    // non-finite angle) hits nothing.
    const bool inside = offset.x >= -paddingH && offset.x <= area.w + paddingH &&
                        offset.y >= -paddingV && offset.y <= area.h + paddingV;
    if (!inside) {
        return false;
    }
    const double dx = offset.x - area.w / 2, dy = offset.y - area.h / 2;
    // Written on a hit only, so it may be compared only between areas hit by the same pointer
    // position. In an area of 100 by 40, a hit at (60, 20) gives 10 * 10 + 0 = 100.
    area.distSqrdToCenter = dx * dx + dy * dy;
    return true;
}

// An area whose path has no id shows no frames, yet its states and callbacks work as usual.
void KineClick::show(const KineArea& area, std::int32_t frame) {
    if (KinePlayer* const player = livePlayer(); player != nullptr && area.pathID >= 0) {
        player->gotoAndStopByID(frame, area.pathID);
    }
}

void KineClick::turnOff(KineArea& area) {
    area.state = STATE_OFF;
    show(area, area.offFrame);
}

// Compares the object and not just the path: an area removed and then added again under the same
// path is a new object, and the old one no longer counts.
bool KineClick::holds(const AreaPtr& area) const {
    const auto it = area ? _lookup.find(area->path) : _lookup.end();
    return it != _lookup.end() && it->second == area;
}

// `_player` may dangle once the player is deleted, so the shared flag is read before the pointer
// is handed out.
KinePlayer* KineClick::livePlayer() const {
    return _playerAlive && *_playerAlive ? _player : nullptr;
}

bool KineClick::callFor(const KineArea::Callback& callback, AreaPtr area) {
    // Emptied through `areas()`: the click answers nothing.
    if (!callback) {
        return true;
    }
    // The callback may drop its area, this handler's areas, the handler itself
    // or its player, so nothing it could free is used while it runs, nor after
    // it unless still there.
    const KineArea::Callback keep = callback;
    const std::string path = area->path;
    const std::shared_ptr<bool> alive = _alive;
    keep(path);
    if (!*alive) {
        return false;
    }
    if (!holds(_over)) {
        _over = nullptr;
    }
    if (!holds(_pressed)) {
        _pressed = nullptr;
    }
    return livePlayer() != nullptr && holds(area);
}

void KineClick::addArea(const std::string& path, KineArea::Callback onClick, double x, double y,
                        double w, double h, double r, double scale, std::int32_t selectionID,
                        KineArea::Callback onDrag) {
    if (!onClick) {
        // Caught here rather than at the first click, deep in the frame loop.
        throw std::invalid_argument("[KineClick.addArea] No click callback for \"" + path + "\"");
    }
    KinePlayer* const player = livePlayer();
    if (player == nullptr) {
        return;
    }
    AreaPtr area;
    if (const auto it = _lookup.find(path); it != _lookup.end()) {
        area = it->second;
        // Taken out here and appended at the end, so a refreshed area is not listed twice. The
        // place matters: of two hits equally far from their centres, `walkAreas` picks the later
        // one.
        std::erase(_list, area);
    } else {
        area = std::make_shared<KineArea>();
    }
    area->x = x * scale;
    area->y = y * scale;
    area->w = w * scale;
    area->h = h * scale;
    area->r = r * DEGREES_TO_RADIANS;
    area->path = path;
    area->pathID = player->getPathID(path);
    area->onClick = std::move(onClick);
    area->selectionID = selectionID;
    area->onDrag = std::move(onDrag);
    // A refresh also puts back the default frames, undoing earlier `setOffFrame`, `setOverFrame`
    // and `setDownFrame` calls for this path.
    area->offFrame = defaultOffFrame;
    area->overFrame = defaultOverFrame;
    area->downFrame = defaultDownFrame;
    _lookup[path] = area;
    show(*area, area->offFrame);
    _list.push_back(std::move(area));
}

void KineClick::removeArea(const std::string& path) {
    const auto it = _lookup.find(path);
    if (it == _lookup.end()) {
        return;
    }
    // Held past the erase, so that the list, `_over` and `_pressed` can still be compared with it.
    const AreaPtr area = it->second;
    _lookup.erase(it);
    std::erase(_list, area);
    if (_over == area) {
        _over = nullptr;
    }
    if (_pressed == area) {
        _pressed = nullptr;
    }
}

void KineClick::removeAllAreas() {
    _list.clear();
    _lookup.clear();
    _over = nullptr;
    _pressed = nullptr;
}

void KineClick::setEnabled(const std::string& path, bool enabled) {
    if (const auto it = _lookup.find(path); it != _lookup.end()) {
        it->second->enabled = enabled;
        show(*it->second, it->second->offFrame);
    }
}

void KineClick::setAllEnabled(bool enabled) {
    for (const AreaPtr& area : _list) {
        area->enabled = enabled;
        show(*area, area->offFrame);
    }
}

// Like the two setters below, this changes no picture at once: the new number counts the next time
// that frame is shown.
void KineClick::setOffFrame(const std::string& path, std::int32_t frame) {
    if (const auto it = _lookup.find(path); it != _lookup.end()) {
        it->second->offFrame = frame;
    }
}

void KineClick::setOverFrame(const std::string& path, std::int32_t frame) {
    if (const auto it = _lookup.find(path); it != _lookup.end()) {
        it->second->overFrame = frame;
    }
}

void KineClick::setDownFrame(const std::string& path, std::int32_t frame) {
    if (const auto it = _lookup.find(path); it != _lookup.end()) {
        it->second->downFrame = frame;
    }
}

std::int32_t KineClick::getSelectionID() const {
    return _over ? _over->selectionID : 0;
}

// The handler owns the area, so the pointer must not be kept beyond the area's removal.
const KineArea* KineClick::area(const std::string& path) const {
    const auto it = _lookup.find(path);
    return it == _lookup.end() ? nullptr : it->second.get();
}

// A release answered right after this finds the area off and clicks nothing. If an update with the
// button still held over the area comes first, the area goes down again and, as `_pressed` was
// kept, the release does click.
void KineClick::cancel() {
    for (const AreaPtr& area : {_pressed, _over}) {
        if (area) {
            area->state = STATE_OFF;
        }
    }
}

void KineClick::update() {
    if (!enabled || !soloEnabled || livePlayer() == nullptr) {
        // Ignored meanwhile: only the last press or release is still news.
        keepLastDelivered();
        return;
    }
    // The input layer may turn to the keyboard in the turn of a burst of
    // taps: they wait for the pointer to be in use again.
    if (!MouseControlManager::mouseActive()) {
        return;
    }
    // Taken at the start, so that a callback that updates this handler again
    // finds no move left to answer.
    const bool moved = std::exchange(_moved, false);
    const std::shared_ptr<bool> alive = _alive;
    bool goOn = true;
    // `goOn` is tested first because after a false answer the members may no longer exist. Size
    // and index are read anew each round, since a callback's nested `update` may have emptied the
    // list.
    while (goOn && _answered < _delivered.size()) {
        // Taken before it is answered: a callback that updates this handler
        // again goes on with the next one.
        const PointerButton button = _delivered[_answered++];
        goOn = answerAt(button, true, false);
    }
    // When a callback ended the update, the records still waiting stay, and the next update goes
    // on from `_answered`.
    if (goOn) {
        _delivered.clear();
        _answered = 0;
        // Answers the present position, so hover and held looks follow without any press or
        // release. It counts as no change of the button and so cannot click, but it carries the
        // move that drags need.
        answerAt({_buttonDown, false, {_stage->mouseX(), _stage->mouseY()}}, false, moved);
    }
    // Tests `alive` and not `goOn`, as a callback may end the update while the handler lives on.
    if (*alive && _over) {
        mouseCursor = "button";
    }
}

bool KineClick::answerAt(const PointerButton& pointer, bool justChanged, bool moved) {
    KinePlayer* const player = livePlayer();
    if (player == nullptr) {
        return false;
    }
    if (pointer.lost) {
        _pressed = nullptr; // a press the player never let go of clicks nothing
    }
    const platform::Point local = pointerInPlayer(*player, pointer.stage);
    // Wrapping comes before the offset: with `wrapX` 800 and `offsetX` 10, a local x of -30
    // becomes 770 and then 780.
    _mouse = {wrapped(local.x, wrapX) + offsetX, wrapped(local.y, wrapY) + offsetY};

    walkAreas();
    if (_over) {
        return answerButton(pointer.down, justChanged, moved);
    }
    // Letting go outside all areas ends the press, so a later release over the pressed area does
    // not click it.
    if (justChanged && !pointer.down) {
        _pressed = nullptr;
    }
    return true;
}

// Finds `_over` afresh and turns off what the pointer has left. With `onlyOverOne` the hit nearest
// to its centre wins: 100 beats 400. Without it the last hit in the list becomes `_over`, and
// earlier hits keep their state.
void KineClick::walkAreas() {
    // Showing frames runs no listener of the player, so the list holds still here.
    _over = nullptr;
    for (const AreaPtr& area : _list) {
        if (!area->enabled) {
            if (area == _pressed) {
                _pressed = nullptr;
            }
            if (area->state != STATE_OFF) {
                turnOff(*area);
            }
        } else if (hitTest(*area, _mouse)) {
            if (onlyOverOne && _over) {
                if (area->distSqrdToCenter > _over->distSqrdToCenter) {
                    turnOff(*area);
                } else {
                    turnOff(*_over);
                    _over = area;
                }
            } else {
                _over = area;
            }
        } else if (area->state != STATE_OFF) {
            turnOff(*area);
        }
    }
}

// `area` must be a caller's own pointer and not `_over`, which the callback may reset while this
// reference is in use.
bool KineClick::drag(const AreaPtr& area) {
    if (!callFor(area->onDrag, area)) {
        return false;
    }
    area->state = STATE_DOWN;
    show(*area, area->downFrame);
    return true;
}

bool KineClick::answerButton(bool buttonDown, bool justChanged, bool moved) {
    // The over area is held here: a callback may change or drop `_over`.
    const AreaPtr over = _over;
    if (buttonDown) {
        if (justChanged) {
            _pressed = over;
            if (over->onDrag && !drag(over)) {
                return false;
            }
        }
        // Also reached when a held button slides in from elsewhere: the area looks pressed, but
        // `_pressed` is not set, so letting go there does not click.
        if (over->state == STATE_OFF || over->state == STATE_OVER) {
            over->state = STATE_DOWN;
            show(*over, over->downFrame);
        }
        return !(over->onDrag && moved) || drag(over);
    }

    if (onlyOverOne) {
        for (const AreaPtr& area : _list) {
            if (area != over) {
                turnOff(*area);
            }
        }
    }
    // A click needs the release to land on the very area that took the press.
    const bool clicked = justChanged && over == _pressed;
    // Forgotten before the click, which may update this handler again.
    _pressed = nullptr;
    if (over->state == STATE_DOWN) {
        if (clicked && !callFor(over->onClick, over)) {
            return false;
        }
        over->state = touchMode ? STATE_OFF : STATE_OVER;
        show(*over, touchMode ? over->offFrame : over->overFrame);
    } else if (!touchMode && over->state == STATE_OFF) {
        over->state = STATE_OVER;
        show(*over, over->overFrame);
    } else if (touchMode && over->state == STATE_OVER) {
        // For an area still in its over state from before `touchMode` was turned on.
        turnOff(*over);
    }
    return true;
}

} // namespace framework::kine
