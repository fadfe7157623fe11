/*
 * Draws the leader and the marchers on one Kine player and moves them as a group or one by one.
 * show() puts a puzzle on the band and builds a new drag controller; drags and falls then change a
 * marcher through pose(), which also puts its pictures back. Walks and fades are tweens keyed to
 * this object, so starting one ends the one before it. Falling and getting up run on timeouts
 * instead, and fallDown() comes before getUp(), because it fills the list that getUp() works
 * through.
 */
#include "game/screens/MarchingBand.h"

#include "framework/kine/player/KinePlayer.h"
#include "game/audio/QVSfx.h"
#include "game/audio/Sfx.h"
#include "game/game/KineDrag.h"
#include "game/logic/MarcherGenerator.h"
#include "platform/time/Time.h"
#include "platform/trace/Trace.h"
#include "platform/tween/Tweener.h"

#include <algorithm>

namespace game {

using framework::kine::KinePlayer;
using logic::MarcherGenerator;
using platform::tween::Ease;
using platform::tween::Tweener;

namespace {

// The walk on covers 1240 units in 1.5 seconds, from here to HOME_X, and the walk off 1110 units
// in 2 seconds.
constexpr double WALK_ON_FROM_X = -750;
constexpr double WALK_OFF_TO_X = 1600;
constexpr std::int32_t WALKING_FRAMERATE = 60;
constexpr std::int32_t MARCHING_FRAMERATE = 30;
constexpr std::int32_t MARCHER_MARCHING = 1;
constexpr std::int32_t MARCHER_FALLEN = 2;
constexpr std::int32_t MARCHER_CARRIED = 3;
constexpr std::int64_t FALL_INTERVAL_MS = 150;
constexpr std::int64_t GET_UP_INTERVAL_MS = 300;
constexpr std::int64_t SEQUENCE_PAUSE_MS = 1000;

/// The picture frame of a marcher's value: its place in the property's list plus 1.
std::int32_t pictureOf(const logic::Element& element, std::int32_t property) {
    const auto& values =
        MarcherGenerator::marcherPropertyValues[static_cast<std::size_t>(property)];
    // An element without this property gets frame 1, as does a value that is not in the list; a
    // value at index 2 gets frame 3.
    if (static_cast<std::size_t>(property) >= element.properties.size()) {
        return 1;
    }
    const auto at = std::find(values.begin(), values.end(),
                              element.properties[static_cast<std::size_t>(property)]);
    return at == values.end() ? 1 : static_cast<std::int32_t>(at - values.begin()) + 1;
}

} // namespace

MarchingBand::MarchingBand(platform::classic::Stage& stage)
    : _stage(&stage),
      _player(std::make_unique<KinePlayer>("marchingBand/marchingBand.amf", "marchingBand", "i")) {
    _player->resetTimelineOnSwitch = false;
    _player->gotoAndStop(LEADER_MARCHING, "leader");
    _player->graphic().x = HOME_X;
    _player->graphic().y = HOME_Y;
    _player->graphic().filter = std::make_shared<platform::gpu::Filter>();
}

MarchingBand::~MarchingBand() {
    *_alive = false;
    // Ends tweens that still work on the player's graphic; the drag controller goes next, since it
    // was built on the player.
    Tweener::killTweensOf(this);
    if (_drag) {
        _drag->destroy();
    }
    _player->destroy();
}

void MarchingBand::render() {
    _player->render();
}

void MarchingBand::setDragEnabled(bool enabled) {
    if (_drag) {
        _drag->setEnabled(enabled);
    }
}

int MarchingBand::movesNeeded() const {
    return _drag ? _drag->minMoves() : 0;
}

void MarchingBand::show(std::shared_ptr<const logic::GeneratorResults> puzzle, Arrangement order,
                        bool firstInRun) {
    _puzzle = std::move(puzzle);
    const int n = static_cast<int>(_puzzle->elementSet.size());
    // The frame follows the size: three elements give frame 1 and ten give frame 8, so a puzzle
    // must have at least three.
    _player->gotoAndStop(n - 2);
    std::vector<std::string> paths;
    // Runs from the highest number down to marcher1, so the smallest x comes first, the way the
    // drag slots count.
    for (int k = n; k >= 1; --k) {
        paths.push_back(marcherPath(k));
    }
    setBand(firstInRun);
    if (_drag) {
        _drag->destroy();
    }
    _drag = std::make_unique<KineDrag>(*_player, *_stage);
    _drag->onStartDrag.add(platform::ListenerKey(this, 1),
                           [this](const std::string& path) { onStartDrag(path); });
    _drag->onStopDrag.add(platform::ListenerKey(this, 2),
                          [this](const std::string& path) { onStopDrag(path); });
    _drag->setup(paths);
    _drag->minDragY = -300;
    _drag->setOrder(std::move(order));
    std::string text;
    for (const std::int32_t id : *_drag->order()) {
        text += std::to_string(id) + ",";
    }
    platform::Trace::line("showPuzzle " + text);
    _drag->update();
    _drag->setEnabled(false);
    _player->render();
    if (firstInRun) {
        setLeader(LEADER_MARCHING);
    }
}

// The frame is chosen first, because the looping and the restart then apply to the inner body of
// that frame.
void MarchingBand::setLeader(std::int32_t frame) {
    _player->gotoAndStop(frame, "leader");
    if (frame == LEADER_FAILURE) {
        _player->setLooping(KinePlayer::LOOPING_NONE, "leader.inner");
    } else {
        _player->setLooping(KinePlayer::LOOPING_LOOP, "leader.inner");
    }
    _player->gotoAndPlay(1, "leader.inner", true);
}

// Goes through all ten places, not just the puzzle's, so that the unused ones get hidden: a puzzle
// of six hides marcher7 to marcher10.
void MarchingBand::setBand(bool first) {
    for (int k = 1; k <= MAX_MARCHERS; ++k) {
        _player->gotoAndStop(MARCHER_MARCHING, marcherPath(k));
        setBandMember(static_cast<std::size_t>(k - 1), first);
    }
    _player->render();
}

void MarchingBand::setBandMember(std::size_t index, bool first) {
    const std::string path = marcherPath(static_cast<int>(index) + 1);
    if (!_puzzle || index >= _puzzle->elementSet.size()) {
        _player->setVisible(false, path);
        return;
    }
    const logic::Element& element = _puzzle->elementSet[index];
    setMarcher(path, pictureOf(element, MarcherGenerator::PROP_ANIMAL),
               pictureOf(element, MarcherGenerator::PROP_INSTRUMENT), first);
}

void MarchingBand::setMarcher(const std::string& path, std::int32_t animal, std::int32_t instrument,
                              bool first) {
    // pose() calls back into this method with first false, which ends the recursion after one
    // round.
    if (first) {
        pose(path, MARCHER_MARCHING, true);
    }
    for (const char* part : {".inner.head", ".inner.tail", ".inner.arm1", ".inner.arm2"}) {
        _player->gotoAndStop(animal, path + part);
    }
    _player->gotoAndStop(instrument, path + ".inner.instrument");
}

// The path must be "marcher" and a number, since the digits pick the element: "marcher3" reads 3
// and takes element 2. Without digits there, std::stoul throws.
void MarchingBand::pose(const std::string& path, std::int32_t frame, bool loop) {
    _player->gotoAndStop(frame, path);
    _player->setLooping(loop ? KinePlayer::LOOPING_LOOP : KinePlayer::LOOPING_NONE,
                        path + ".inner");
    _player->gotoAndPlay(1, path + ".inner", true);
    // The pictures live on the pose's own timelines.
    const std::size_t number = std::stoul(path.substr(std::string("marcher").size()));
    if (number >= 1 && _puzzle && number <= _puzzle->elementSet.size()) {
        const logic::Element& element = _puzzle->elementSet[number - 1];
        setMarcher(path, pictureOf(element, MarcherGenerator::PROP_ANIMAL),
                   pictureOf(element, MarcherGenerator::PROP_INSTRUMENT), false);
    }
}

// The carrying sound started here loops until onStopDrag() stops it.
void MarchingBand::onStartDrag(const std::string& path) {
    pose(path, MARCHER_CARRIED, true);
    Sfx::play(QVSfx::ANIMAL_BEING_PICKED_UP);
    Sfx::startLoop(QVSfx::ANIMAL_BEING_CARRIED);
}

void MarchingBand::onStopDrag(const std::string& path) {
    pose(path, MARCHER_MARCHING, true);
    Sfx::play(QVSfx::ANIMAL_BEING_PUT_DOWN);
    Sfx::stopLoop();
}

void MarchingBand::setBodyFramerate(std::int32_t framerate) {
    _player->setFramerate(framerate, "leader.inner");
    for (int k = 1; k <= MAX_MARCHERS; ++k) {
        _player->setFramerate(framerate, marcherPath(k) + ".inner");
    }
}

// Tweens end first, so that a fade still running can't pull alpha down again after it is set to 1.
// The bodies run at 60 during the walk and are back at 30 before afterWalk runs.
void MarchingBand::walkOn(Done afterWalk) {
    auto& graphic = _player->graphic();
    Tweener::killTweensOf(this);
    graphic.alpha = 1;
    graphic.x = WALK_ON_FROM_X;
    setBodyFramerate(WALKING_FRAMERATE);
    Tweener::to(this, {graphic.x, HOME_X, 1.5}, [this, afterWalk = std::move(afterWalk)] {
        setBodyFramerate(MARCHING_FRAMERATE);
        _player->setFramerate(MARCHING_FRAMERATE);
        if (afterWalk) {
            afterWalk();
        }
    });
}

void MarchingBand::walkOff(Done afterWalk) {
    // A walk-on still under way ends here, so its page change never comes.
    Tweener::killTweensOf(this);
    Tweener::to(this, {_player->graphic().x, WALK_OFF_TO_X, 2}, std::move(afterWalk));
}

// Leaves alpha at 0; the next walkOn() sets it back to 1.
void MarchingBand::fadeOut(Done afterFade) {
    Tweener::killTweensOf(this);
    Tweener::to(this, {_player->graphic().alpha, 0, 0.5, Ease::QuadInOut}, std::move(afterFade));
}

// The callback holds only a weak pointer to _alive, whose one shared owner is the band. Once the
// band is destroyed the pointer has expired, and the callback ends without touching this.
void MarchingBand::later(std::int64_t delayMs, void (MarchingBand::*next)()) {
    platform::Time::setTimeout(delayMs, [alive = std::weak_ptr<bool>(_alive), this, next] {
        if (!alive.expired()) {
            (this->*next)();
        }
    });
}

// Keeps the list twice, because the sequence empties _fallDown and getUp() needs the names later.
// With three marchers the falls come at 150, 300 and 450 ms, and done at 1450 ms. With no drag
// controller the list is empty and done still runs, after 1150 ms.
void MarchingBand::fallDown(Done done) {
    _sequenceDone = std::move(done);
    _fallDown = _drag ? _drag->paths() : std::vector<std::string>{};
    _getUp = _fallDown;
    setLeader(LEADER_FAILURE);
    later(FALL_INTERVAL_MS, &MarchingBand::marcherDown);
}

void MarchingBand::marcherDown() {
    poseNext(_fallDown, QVSfx::ANIMAL_FALL_OVER, MARCHER_FALLEN, FALL_INTERVAL_MS,
             &MarchingBand::marcherDown);
}

void MarchingBand::poseNext(std::vector<std::string>& paths, int sound, std::int32_t frame,
                            std::int64_t intervalMs, void (MarchingBand::*again)()) {
    if (!paths.empty()) {
        // Copied, because pop_back() destroys the string that back() refers to.
        const std::string path = paths.back();
        paths.pop_back();
        Sfx::play(sound);
        pose(path, frame, frame != MARCHER_FALLEN);
    }
    // Tested after the pop, so the last marcher is followed directly by the pause and not by one
    // more interval.
    later(paths.empty() ? SEQUENCE_PAUSE_MS : intervalMs,
          paths.empty() ? &MarchingBand::finishSequence : again);
}

void MarchingBand::finishSequence() {
    if (_sequenceDone) {
        // Moved out before the call, so that done can start another sequence and set _sequenceDone
        // without destroying the function that is running.
        auto done = std::move(_sequenceDone);
        done();
    }
}

// Raises the marchers in the order they fell. If the list is already used up, it just waits 1300
// ms and runs done.
void MarchingBand::getUp(Done done) {
    _sequenceDone = std::move(done);
    setLeader(LEADER_WHISTLING);
    later(GET_UP_INTERVAL_MS, &MarchingBand::marcherUp);
}

void MarchingBand::marcherUp() {
    poseNext(_getUp, QVSfx::ANIMAL_GET_BACK_UP, MARCHER_MARCHING, GET_UP_INTERVAL_MS,
             &MarchingBand::marcherUp);
}

} // namespace game
