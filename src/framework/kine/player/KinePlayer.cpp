/*
 * Plays a clip of nested timelines, keeping a pooled state for each timeline and addressable image
 * in use, moving frames on with time and drawing the result as meshes into one graphic. Paths
 * become integer IDs that index slot arrays of states; the same states also hang in linked lists
 * for walks over the whole tree. A refresh from the root creates and marks what the current frames
 * reach, and update ends with a sweep that disposes the rest. Listeners and draw interrupts run
 * inside these walks and may change or delete the player, which the alive flag, state generations
 * and a disposal count reveal.
 */
#include "framework/kine/player/KinePlayer.h"

#include "framework/kine/control/KinePlayerController.h"
#include "framework/kine/data/KineClipStats.h"
#include "framework/kine/data/KineClipValidator.h"
#include "framework/kine/data/KineFormatError.h"
#include "framework/kine/data/KineFormatter.h"
#include "framework/texture/TextureManager.h"
#include "platform/random/Random.h"
#include "platform/trace/Trace.h"

#include <algorithm>
#include <limits>

namespace framework::kine {

namespace {

/// What a player plays when its clip is missing or refused: a root of one
/// empty frame, so that every operation has its ordinary answer.
KineClipPtr emptyClip() {
    auto clip = std::make_shared<KineClip>();
    KineTimeline timeline;
    timeline.framesNum = 1;
    timeline.frames.resize(2);
    timeline.frames[1] = KineFrame{};
    clip->timelineLibrary.push_back(std::move(timeline));
    clip->pathLibrary.push_back("");
    return clip;
}

// Newest first: updateTimelineState adds a parent before it descends to its layers, so a child
// made in the same refresh stands ahead of its parent and update visits it first.
template <typename State> void pushFront(State*& head, State* state) {
    state->prev = nullptr;
    state->next = head;
    if (head) {
        head->prev = state;
    }
    head = state;
}

// The state must be in the list that starts at head: one without a prev is taken to be the first,
// and head is replaced by its next. Both links end up null, so a walk has to read next before it
// disposes a state, as sweep does.
template <typename State> void unlink(State*& head, State* state) {
    if (state->prev) {
        state->prev->next = state->next;
    } else {
        head = state->next;
    }
    if (state->next) {
        state->next->prev = state->prev;
    }
    state->prev = nullptr;
    state->next = nullptr;
}

// Gives null for a negative ID, such as the -1 of an unknown path, and for one past the end. After
// destroy the arrays are empty, so lookups end here with null.
template <typename State> State* slotAt(const std::vector<State*>& slots, std::int32_t id) {
    return id >= 0 && static_cast<std::size_t>(id) < slots.size() ? slots[id] : nullptr;
}

/// Resets `flag` on leaving a scope, unless the player was deleted meanwhile.
class FlagScope {
public:
    FlagScope(bool& flag, const std::shared_ptr<bool>& alive) : _flag(flag), _alive(alive) {
        _flag = true;
    }
    ~FlagScope() {
        if (*_alive) {
            _flag = false;
        }
    }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& _flag;
    // A shared copy, so it can still be read after the player is gone; _flag refers into the
    // player and must not be touched then.
    std::shared_ptr<bool> _alive;
};

} // namespace

// ---- construction and life cycle ----

KinePlayer::KinePlayer(KineClipPtr clip, std::string_view textureName, std::string_view prefix) {
    // The clip comes first because the refresh indexes arrays that adoptClip sizes. The refresh
    // creates the states of the first frames, so paths can be used before any update.
    adoptClip(std::move(clip));
    refreshFromRoot();
    KinePlayerController::addPlayer(*this);
    _graphic.touchable = false;
    setImageList(textureName, prefix);
}

KinePlayer::KinePlayer(std::string_view assetPath, std::string_view textureName,
                       std::string_view prefix, bool compressed)
    : KinePlayer(KineFormatter::getFromAmfFile(assetPath, compressed), textureName, prefix) {}

// Clears the shared alive flag after destroy. An update, render or FlagScope still on the stack
// holds its own reference to that flag and learns from it that no member may be touched any more.
KinePlayer::~KinePlayer() {
    destroy();
    *_alive = false;
}

// A null clip or one refused with KineFormatError is replaced by the empty clip, so _kineClip is
// non-null until destroy. Any other exception from the validator leaves the constructor.
void KinePlayer::adoptClip(KineClipPtr clip) {
    if (!clip) {
        platform::Trace::line("KinePlayer: no clip to play");
    } else {
        try {
            KineClipValidator::validate(*clip);
            _loaded = true;
        } catch (const KineFormatError& error) {
            platform::Trace::line(std::string("KinePlayer: ") + error.what());
        }
    }
    _kineClip = _loaded ? std::move(clip) : emptyClip();
    KineClip& kineClip = *_kineClip;
    for (std::size_t id = 0; id < kineClip.pathLibrary.size(); ++id) {
        // emplace keeps an existing entry, so of two equal paths the lower ID wins.
        _pathIDLookup.emplace(kineClip.pathLibrary[id], static_cast<std::int32_t>(id));
    }
    // -1 marks a value not yet worked out. The result is stored in the clip, so another player
    // given the same clip object need not compute it again.
    if (kineClip.maxNonRef == -1) {
        kineClip.maxNonRef = KineClipStats::getMaxPathID(kineClip);
    }
    _pathCount = static_cast<std::int32_t>(kineClip.pathLibrary.size());
    // These two are array sizes, not IDs. Three paths give IDs 0 to 2 and four slots; a maxNonRef
    // of 4 gives five slots, 0 to 4, so the highest ID can still be indexed.
    _highestRef = _pathCount + 1;
    _highestNonRef = kineClip.maxNonRef + 1;
    _kineDisplayListTimeline.assign(_highestRef, nullptr);
    _kineDisplayListImage.assign(_highestRef, nullptr);
    _kineDisplayListNonRefTimeline.assign(_highestNonRef, nullptr);
    _kineDisplayListNonRefImage.assign(_highestNonRef, nullptr);
}

// May be called repeatedly, also from a listener or draw interrupt. The flag is set first so that
// a second call returns at once, and _disposals is raised so that a render in progress sees that
// its states are gone. Update and render hold their own pointer to the clip, so resetting it here
// does not free it under them.
void KinePlayer::destroy() {
    if (_destroyed) {
        return;
    }
    _destroyed = true;
    ++_disposals;
    KinePlayerController::removePlayer(*this);
    KinePlayerTimelineState::returnListToPool(_timelineStatesList);
    KinePlayerImageState::returnListToPool(_imageStatesList);
    _timelineStatesList = nullptr;
    _imageStatesList = nullptr;
    _kineDisplayListTimeline = {};
    _kineDisplayListImage = {};
    _kineDisplayListNonRefTimeline = {};
    _kineDisplayListNonRefImage = {};
    _pathIDLookup = {};
    _pathCount = 0;
    _drawInterrupts = {};
    _swapMeshes = 0;
    _visits = {};
    _imageList.reset();
    _kineClip.reset();
    _graphic.clear();
    _graphic.removeFromParent();
}

void KinePlayer::setImageList(std::string_view textureName, std::string_view prefix) {
    std::shared_ptr<const ImageList> images;
    if (!textureName.empty() && !prefix.empty()) {
        images = TextureManager::getImageList(textureName, prefix);
        if (!images) {
            platform::Trace::line("KinePlayer: no images \"" + std::string(prefix) +
                                  "\" in atlas \"" + std::string(textureName) + "\"");
        }
    }
    setImageList(std::move(images));
}

void KinePlayer::setImageList(std::shared_ptr<const ImageList> images) {
    if (_destroyed) {
        return;
    }
    _imageList = std::move(images);
    // Makes the next render draw even if onlyRenderWhenDirty is set and nothing else has changed.
    _doneFirstRender = false;
}

// ---- paths and states ----

std::int32_t KinePlayer::getPathID(std::string_view path) const {
    // An unknown path is not an error: the state lookups turn -1 into null, so setters do nothing
    // and queries give their default.
    const auto found = _pathIDLookup.find(path);
    return found == _pathIDLookup.end() ? -1 : found->second;
}

KinePlayerTimelineState* KinePlayer::getTimelineStateByID(std::int32_t pathID) const {
    return isReferencableID(pathID) ? slotAt(_kineDisplayListTimeline, pathID) : nullptr;
}

KinePlayerImageState* KinePlayer::getImageStateByID(std::int32_t pathID) const {
    return isReferencableID(pathID) ? slotAt(_kineDisplayListImage, pathID) : nullptr;
}

// A path has one kind of state at a time, because creating either kind disposes the other on that
// path.
KinePlayerAbstractState* KinePlayer::getStateByID(std::int32_t pathID) const {
    if (KinePlayerTimelineState* timeline = getTimelineStateByID(pathID)) {
        return timeline;
    }
    return getImageStateByID(pathID);
}

KinePlayerTimelineState* KinePlayer::getTimelineState(std::string_view path) const {
    return getTimelineStateByID(getPathID(path));
}

KinePlayerImageState* KinePlayer::getImageState(std::string_view path) const {
    return getImageStateByID(getPathID(path));
}

KinePlayerAbstractState* KinePlayer::getState(std::string_view path) const {
    return getStateByID(getPathID(path));
}

bool KinePlayer::contains(std::string_view path) const {
    return containsByID(getPathID(path));
}

// Tells whether a state exists now, not whether the clip knows the path. A state that a goto left
// behind still counts until a sweep removes it.
bool KinePlayer::containsByID(std::int32_t pathID) const {
    return getStateByID(pathID);
}

const KineTimeline& KinePlayer::timelineOf(const KinePlayerTimelineState& state) const {
    return _kineClip->timelineLibrary[state.libraryID];
}

// ---- the state refresh ----

void KinePlayer::refreshFromRoot() {
    updateTimelineState(_kineClip->root.libraryID, _kineClip->root.pathID, true);
}

// Makes sure this timeline has a state, marks it active and descends into the layers of its
// current frame. Referencable and non-referencable IDs index separate arrays, so the same number
// can stand for a different state in each.
void KinePlayer::updateTimelineState(std::int32_t timelineID, std::int32_t pathID,
                                     bool referencable) {
    const KineTimeline& timeline = _kineClip->timelineLibrary[timelineID];
    auto& timelineSlots = referencable ? _kineDisplayListTimeline : _kineDisplayListNonRefTimeline;
    auto& imageSlots = referencable ? _kineDisplayListImage : _kineDisplayListNonRefImage;
    KinePlayerTimelineState*& slot = timelineSlots[pathID];
    if (!slot) {
        KinePlayerTimelineState* state = KinePlayerTimelineState::getFromPool();
        state->libraryID = timelineID;
        state->pathID = pathID;
        state->currentFrame = 1;
        state->totalFrames = timeline.framesNum;
        state->isPlaying = state->totalFrames > 1;
        pushFront(_timelineStatesList, state);
        slot = state;
        if (KinePlayerImageState* image = imageSlots[pathID]) {
            disposeImageState(image);
        }
    } else if (slot->libraryID != timelineID) {
        // A symbol switch: another symbol under the same instance name.
        slot->libraryID = timelineID;
        slot->totalFrames = timeline.framesNum;
        // With resetTimelineOnSwitch off, the position carries over and wraps into the new length:
        // frame 8 in a timeline of 3 frames becomes 7 % 3 + 1 = 2. The test for fewer than 1 frame
        // also keeps the modulo from dividing by zero.
        if (resetTimelineOnSwitch || slot->totalFrames < 1) {
            slot->currentFrame = 1;
        } else if (slot->currentFrame > slot->totalFrames) {
            slot->currentFrame = (slot->currentFrame - 1) % slot->totalFrames + 1;
        }
    }
    KinePlayerTimelineState* state = slot;
    // The mark that keeps the state through the next sweep.
    state->isActive = true;
    const KineFrame* frame = timeline.frameAt(state->currentFrame);
    if (!frame) {
        return;
    }
    for (const KineLayer& layer : frame->layers) {
        if (layer.type == KineLayer::TYPE_IMAGE) {
            reachImage(layer);
        } else if (layer.type == KineLayer::TYPE_TIMELINE) {
            updateTimelineState(layer.libraryID, layer.pathID, layer.referencable);
        }
    }
}

// Only an image that can be addressed by path gets a state; the others are drawn straight from
// their layer.
void KinePlayer::reachImage(const KineLayer& layer) {
    if (!layer.referencable) {
        return;
    }
    KinePlayerImageState*& slot = _kineDisplayListImage[layer.pathID];
    if (slot) {
        slot->isActive = true;
        return;
    }
    KinePlayerImageState* state = KinePlayerImageState::getFromPool();
    state->libraryID = layer.libraryID;
    state->pathID = layer.pathID;
    pushFront(_imageStatesList, state);
    slot = state;
    if (KinePlayerTimelineState* timeline = _kineDisplayListTimeline[layer.pathID]) {
        disposeTimelineState(timeline);
    }
}

// Both slot arrays may use the state's number, so the pointer in the slot is compared before it is
// cleared. Slot and links are settled before the state returns to the pool, from where it can be
// handed out again.
void KinePlayer::disposeTimelineState(KinePlayerTimelineState* state) {
    if (slotAt(_kineDisplayListTimeline, state->pathID) == state) {
        _kineDisplayListTimeline[state->pathID] = nullptr;
    } else if (slotAt(_kineDisplayListNonRefTimeline, state->pathID) == state) {
        _kineDisplayListNonRefTimeline[state->pathID] = nullptr;
    }
    unlink(_timelineStatesList, state);
    KinePlayerTimelineState::returnToPool(state);
    ++_disposals;
}

void KinePlayer::disposeImageState(KinePlayerImageState* state) {
    if (slotAt(_kineDisplayListImage, state->pathID) == state) {
        _kineDisplayListImage[state->pathID] = nullptr;
    }
    // A state can be disposed while it still carries a swap mesh, so the count that render tests
    // is corrected here.
    if (state->swapMesh) {
        --_swapMeshes;
    }
    unlink(_imageStatesList, state);
    KinePlayerImageState::returnToPool(state);
    ++_disposals;
}

// ---- gotos and timeline control ----

void KinePlayer::moveTo(KinePlayerTimelineState* state, std::int32_t frame) {
    state->accumulator = 0;
    state->currentFrame = frame;
    // Refreshed after the new frame is set, so its states exist when the goto returns and a caller
    // can address the children at once. There is no sweep here: states that are no longer reached
    // stay until a later update.
    refreshFromRoot();
    _isDisplayListDirty = true;
}

// Returns true only if the move was carried out. The playing flag is set before the test for an
// unchanged frame, so a goto to the current frame can return false and still start or stop the
// timeline.
bool KinePlayer::gotoFrame(KinePlayerTimelineState* state, std::int32_t frame, bool play,
                           bool force) {
    if (!state) {
        return false;
    }
    state->isPlaying = play && state->totalFrames > 1;
    // Compares the frame as asked, before clamping: at frame 10 of 10, asking for 15 counts as a
    // move and lands on 10 again.
    if (state->currentFrame == frame && !force && checkForChangeOnGoto) {
        return false;
    }
    // No frame lies below 0, the empty slot that shows nothing.
    moveTo(state, std::clamp(frame, 0, std::max(state->totalFrames, 0)));
    return true;
}

bool KinePlayer::gotoLabel(KinePlayerTimelineState* state, std::string_view label, bool play,
                           bool force) {
    if (!state) {
        return false;
    }
    state->isPlaying = play && state->totalFrames > 1;
    if (state->currentFrameLabel == label && !force && checkForChangeOnGoto) {
        return false;
    }
    // Stored even if this timeline has no such label; the move then goes to frame 0, which shows
    // nothing.
    state->currentFrameLabel = std::string(label);
    const auto& labels = timelineOf(*state).frameLabels;
    const auto found = labels.find(label);
    moveTo(state, found == labels.end() ? 0 : found->second);
    return true;
}

bool KinePlayer::gotoRandom(KinePlayerTimelineState* state, bool play, bool force) {
    if (!state) {
        return false;
    }
    state->isPlaying = play && state->totalFrames > 1;
    if (!force && checkForChangeOnGoto) {
        return false;
    }
    const double r = platform::Random::shared().next();
    // With 10 frames, r = 0.25 gives 1 + 2 = 3. The cap in the next step would hold an 11, from r
    // = 1.0, to 10, and turns the 1 of a timeline without frames into 0.
    const auto frame = 1 + static_cast<std::int32_t>(r * state->totalFrames);
    moveTo(state, std::min(frame, std::max(state->totalFrames, 0)));
    return true;
}

bool KinePlayer::gotoAndStop(std::int32_t frame, std::string_view path, bool force) {
    return gotoAndStopByID(frame, getPathID(path), force);
}
bool KinePlayer::gotoAndStopByID(std::int32_t frame, std::int32_t pathID, bool force) {
    return gotoFrame(getTimelineStateByID(pathID), frame, false, force);
}
bool KinePlayer::gotoAndPlay(std::int32_t frame, std::string_view path, bool force) {
    return gotoAndPlayByID(frame, getPathID(path), force);
}
bool KinePlayer::gotoAndPlayByID(std::int32_t frame, std::int32_t pathID, bool force) {
    return gotoFrame(getTimelineStateByID(pathID), frame, true, force);
}
bool KinePlayer::gotoAndStopLabel(std::string_view label, std::string_view path, bool force) {
    return gotoAndStopLabelByID(label, getPathID(path), force);
}
bool KinePlayer::gotoAndStopLabelByID(std::string_view label, std::int32_t pathID, bool force) {
    return gotoLabel(getTimelineStateByID(pathID), label, false, force);
}
bool KinePlayer::gotoAndPlayLabel(std::string_view label, std::string_view path, bool force) {
    return gotoAndPlayLabelByID(label, getPathID(path), force);
}
bool KinePlayer::gotoAndPlayLabelByID(std::string_view label, std::int32_t pathID, bool force) {
    return gotoLabel(getTimelineStateByID(pathID), label, true, force);
}
bool KinePlayer::gotoAndStopRandom(std::string_view path, bool force) {
    return gotoAndStopRandomByID(getPathID(path), force);
}
bool KinePlayer::gotoAndStopRandomByID(std::int32_t pathID, bool force) {
    return gotoRandom(getTimelineStateByID(pathID), false, force);
}
bool KinePlayer::gotoAndPlayRandom(std::string_view path, bool force) {
    return gotoAndPlayRandomByID(getPathID(path), force);
}
bool KinePlayer::gotoAndPlayRandomByID(std::int32_t pathID, bool force) {
    return gotoRandom(getTimelineStateByID(pathID), true, force);
}

void KinePlayer::play(std::string_view path) {
    playByID(getPathID(path));
}
void KinePlayer::playByID(std::int32_t pathID) {
    if (KinePlayerTimelineState* state = getTimelineStateByID(pathID)) {
        state->isPlaying = state->totalFrames > 1;
        // Drops the part of the frame already elapsed, so the current frame is held for a full
        // frame length from now.
        state->accumulator = 0;
    }
}
void KinePlayer::stop(std::string_view path) {
    stopByID(getPathID(path));
}
void KinePlayer::stopByID(std::int32_t pathID) {
    if (KinePlayerTimelineState* state = getTimelineStateByID(pathID)) {
        state->isPlaying = false;
        state->accumulator = 0;
    }
}
void KinePlayer::stopAll() {
    // Walks the list rather than the slots, so it also stops timelines that no path can address.
    for (KinePlayerTimelineState* state = _timelineStatesList; state; state = state->next) {
        state->isPlaying = false;
        state->accumulator = 0;
    }
}

bool KinePlayer::isPlaying(std::string_view path) const {
    return isPlayingByID(getPathID(path));
}
bool KinePlayer::isPlayingByID(std::int32_t pathID) const {
    const KinePlayerTimelineState* state = getTimelineStateByID(pathID);
    return state && state->isPlaying;
}
std::int32_t KinePlayer::getCurrentFrame(std::string_view path) const {
    return getCurrentFrameByID(getPathID(path));
}
std::int32_t KinePlayer::getCurrentFrameByID(std::int32_t pathID) const {
    const KinePlayerTimelineState* state = getTimelineStateByID(pathID);
    return state ? state->currentFrame : -1;
}
std::optional<std::string> KinePlayer::getCurrentFrameLabel(std::string_view path) const {
    return getCurrentFrameLabelByID(getPathID(path));
}
std::optional<std::string> KinePlayer::getCurrentFrameLabelByID(std::int32_t pathID) const {
    const KinePlayerTimelineState* state = getTimelineStateByID(pathID);
    return state ? state->currentFrameLabel : std::string();
}
bool KinePlayer::hasFrameLabel(std::string_view label, std::string_view path) const {
    return hasFrameLabelByID(label, getPathID(path));
}
bool KinePlayer::hasFrameLabelByID(std::string_view label, std::int32_t pathID) const {
    const KinePlayerTimelineState* state = getTimelineStateByID(pathID);
    return state && timelineOf(*state).frameLabels.contains(label);
}

void KinePlayer::addFrameListener(KineFrameListener listener, std::int32_t frame,
                                  std::string_view path) {
    addFrameListenerByID(std::move(listener), frame, getPathID(path));
}
// A frame listener fires once, since advance takes it out before the call. One that is wanted on
// every pass has to be added again.
void KinePlayer::addFrameListenerByID(KineFrameListener listener, std::int32_t frame,
                                      std::int32_t pathID) {
    if (KinePlayerTimelineState* state = getTimelineStateByID(pathID)) {
        state->setFrameListener(frame, std::move(listener));
    }
}
void KinePlayer::setCompleteListener(KineCompleteListener listener, std::string_view path) {
    setCompleteListenerByID(std::move(listener), getPathID(path));
}
// An empty listener clears the entry. The shared pointer lets advance hold on to the function
// while it runs, even if the listener replaces itself.
void KinePlayer::setCompleteListenerByID(KineCompleteListener listener, std::int32_t pathID) {
    if (KinePlayerTimelineState* state = getTimelineStateByID(pathID)) {
        state->hasCompleteListener = static_cast<bool>(listener);
        state->completeListener =
            listener ? std::make_shared<const KineCompleteListener>(std::move(listener)) : nullptr;
    }
}
void KinePlayer::setFramerate(std::int32_t framerate, std::string_view path) {
    setFramerateByID(framerate, getPathID(path));
}
void KinePlayer::setFramerateByID(std::int32_t framerate, std::int32_t pathID) {
    if (KinePlayerTimelineState* state = getTimelineStateByID(pathID)) {
        // Frame length in milliseconds: 25 frames a second give 40. A rate of zero or less gives
        // infinity, which the accumulator does not exceed, so the timeline stays on its frame
        // while it still counts as playing.
        state->frameLength =
            framerate > 0 ? 1000.0 / framerate : std::numeric_limits<double>::infinity();
    }
}
void KinePlayer::setLooping(std::int32_t loopingType, std::string_view path) {
    setLoopingByID(loopingType, getPathID(path));
}
void KinePlayer::setLoopingByID(std::int32_t loopingType, std::int32_t pathID) {
    // Any other code would let a timeline run past its last frame.
    if (loopingType < LOOPING_LOOP || loopingType > LOOPING_NONE) {
        return;
    }
    if (KinePlayerTimelineState* state = getTimelineStateByID(pathID)) {
        state->loopingType = loopingType;
    }
}

// ---- per-path settings ----

const platform::Matrix* KinePlayer::getStateMatrix(std::string_view path) const {
    return getStateMatrixByID(getPathID(path));
}
// The pointer leads into a pooled state, so it must not be kept past that state's disposal. Render
// writes this matrix before the state's own transform and override position are applied, so
// neither shows in it.
const platform::Matrix* KinePlayer::getStateMatrixByID(std::int32_t pathID) const {
    const KinePlayerAbstractState* state = getStateByID(pathID);
    return state ? &state->matrix : nullptr;
}
void KinePlayer::setTransform(const platform::Matrix& transform, std::string_view path) {
    setTransformByID(transform, getPathID(path));
}
void KinePlayer::setTransformByID(const platform::Matrix& transform, std::int32_t pathID) {
    if (KinePlayerAbstractState* state = getStateByID(pathID)) {
        state->transform = transform;
        _isDisplayListDirty = true;
    }
}
const platform::Matrix* KinePlayer::getTransform(std::string_view path) const {
    return getTransformByID(getPathID(path));
}
const platform::Matrix* KinePlayer::getTransformByID(std::int32_t pathID) const {
    const KinePlayerAbstractState* state = getStateByID(pathID);
    return state && state->transform ? &*state->transform : nullptr;
}
void KinePlayer::setOverridePosition(std::shared_ptr<const platform::Point> position,
                                     std::string_view path) {
    setOverridePositionByID(std::move(position), getPathID(path));
}
// The point is shared, not copied, and its coordinates are read at each drawing; null lifts the
// override.
void KinePlayer::setOverridePositionByID(std::shared_ptr<const platform::Point> position,
                                         std::int32_t pathID) {
    if (KinePlayerAbstractState* state = getStateByID(pathID)) {
        state->overridePosition = std::move(position);
        _isDisplayListDirty = true;
    }
}
std::shared_ptr<const platform::Point>
KinePlayer::getOverridePosition(std::string_view path) const {
    return getOverridePositionByID(getPathID(path));
}
std::shared_ptr<const platform::Point>
KinePlayer::getOverridePositionByID(std::int32_t pathID) const {
    const KinePlayerAbstractState* state = getStateByID(pathID);
    return state ? state->overridePosition : nullptr;
}
void KinePlayer::setVisible(bool visible, std::string_view path) {
    setVisibleByID(visible, getPathID(path));
}
void KinePlayer::setVisibleByID(bool visible, std::int32_t pathID) {
    if (KinePlayerAbstractState* state = getStateByID(pathID)) {
        state->visible = visible;
        _isDisplayListDirty = true;
    }
}
bool KinePlayer::getVisible(std::string_view path) const {
    return getVisibleByID(getPathID(path));
}
bool KinePlayer::getVisibleByID(std::int32_t pathID) const {
    const KinePlayerAbstractState* state = getStateByID(pathID);
    return state && state->visible;
}
void KinePlayer::setSwapMesh(std::shared_ptr<const platform::gpu::Mesh> mesh,
                             std::string_view path) {
    setSwapMeshByID(std::move(mesh), getPathID(path));
}
void KinePlayer::setSwapMeshByID(std::shared_ptr<const platform::gpu::Mesh> mesh,
                                 std::int32_t pathID) {
    KinePlayerImageState* state = getImageStateByID(pathID);
    if (!state) {
        return;
    }
    // Setting a mesh where there was none adds 1, clearing one subtracts 1 and replacing one
    // changes nothing. While the count is not zero, render does not skip a drawing for want of
    // changes.
    _swapMeshes += static_cast<int>(mesh != nullptr) - static_cast<int>(state->swapMesh != nullptr);
    state->swapMesh = std::move(mesh);
}
void KinePlayer::setDrawInterrupt(DrawInterrupt interrupt, std::string_view path) {
    setDrawInterruptByID(std::move(interrupt), getPathID(path));
}
// Interrupts are kept by path ID, not in the state, so one can be set before its path appears and
// it outlives the states of that path.
void KinePlayer::setDrawInterruptByID(DrawInterrupt interrupt, std::int32_t pathID) {
    if (!isReferencableID(pathID)) {
        return;
    }
    if (_drawInterrupts.empty()) {
        _drawInterrupts.resize(_highestRef);
    }
    _drawInterrupts[pathID] =
        interrupt ? std::make_shared<const DrawInterrupt>(std::move(interrupt)) : nullptr;
}

// ---- number displays and queries ----

void KinePlayer::setNumber(std::int32_t value, std::string_view path) {
    value = std::max(value, 0);
    const std::int32_t places = value < 10 ? 1 : value < 100 ? 2 : value < 1000 ? 3 : 4;
    // The display's own frame gives the number of places and must be set first: its refresh
    // creates the digit timelines that the calls below look up. For 374 the display goes to frame
    // 3, units to 5, tens to 8 and hundreds to 4, as a digit lies one frame above its value.
    gotoAndStop(places, path);
    const auto digit = [&](std::string_view child, std::int32_t shown) {
        _pathScratch.assign(path);
        _pathScratch.append(child);
        gotoAndStop(shown + 1, _pathScratch);
    };
    digit(".units", value % 10);
    digit(".tens", value / 10 % 10);
    if (value >= 100) {
        digit(".hundreds", value / 100 % 10);
    }
    if (value >= 1000) {
        digit(".thousands", value / 1000);
    }
}

// Only the length of path is cut off, so names keep the separator: for "score", the child
// "score.units" comes back as ".units". A path without a timeline state gives nullopt, a frame
// without addressable layers an empty vector.
std::optional<std::vector<std::string>> KinePlayer::getChildrenNames(std::string_view path) const {
    const KinePlayerTimelineState* state = getTimelineState(path);
    if (!state) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    if (const KineFrame* frame = timelineOf(*state).frameAt(state->currentFrame)) {
        for (const KineLayer& layer : frame->layers) {
            if (layer.referencable) {
                const std::string& full = _kineClip->pathLibrary[layer.pathID];
                names.push_back(full.size() > path.size() ? full.substr(path.size()) : "");
            }
        }
    }
    return names;
}

// ---- update ----

void KinePlayer::update(double timeStep) {
    if (_destroyed || _updating) {
        return;
    }
    _isDisplayListDirty = false;
    if (!enabled) {
        return;
    }
    const std::shared_ptr<bool> alive = _alive;
    // Listeners may destroy the player; its clip must outlive the walk.
    const KineClipPtr clip = _kineClip;
    FlagScope updating(_updating, alive);
    _visits.clear();
    // Listeners can unlink states and send them back to the pool, so the walk goes over a copied
    // list. The generation tells a state that is still the same from one that has been disposed
    // since.
    for (KinePlayerTimelineState* state = _timelineStatesList; state; state = state->next) {
        _visits.push_back({state, state->generation});
    }
    // Listeners may add and dispose states: a state made now waits for the
    // next update, and one that went back to its pool is passed over.
    for (std::size_t i = 0; i < _visits.size(); ++i) {
        const Visit visit = _visits[i];
        if (visit.state->generation != visit.generation || !visit.state->isPlaying) {
            continue;
        }
        if (!advance(visit.state, timeStep, *alive)) {
            return;
        }
    }
    // The sweep depends on this refresh: the last sweep cleared the marks, so without new ones it
    // would dispose states that are still in use.
    refreshFromRoot();
    sweep();
}

// Moves a state on by at most one frame. With a frame length of 40, four steps of 10 reach 40,
// which is not yet more than 40; the fifth makes 50, moves on and leaves 10. A single step of 100
// also moves one frame and leaves 60 for later updates. False means the player is gone; true lets
// the walk go on, even if this state was disposed.
bool KinePlayer::advance(KinePlayerTimelineState* state, double timeStep, const bool& alive) {
    state->accumulator += timeStep;
    if (!(state->accumulator > state->frameLength)) {
        return true;
    }
    state->accumulator -= state->frameLength;
    state->currentFrame += 1;
    _isDisplayListDirty = true;
    const std::uint32_t generation = state->generation;
    // At frame 5 of 5 the step gives 6: LOOPING_NONE returns to 5 and stops, LOOPING_RESET goes to
    // 1 and stops, and LOOPING_LOOP goes to 1 and plays on.
    const bool passedEnd = state->currentFrame > state->totalFrames;
    if (passedEnd) {
        if (state->loopingType == LOOPING_NONE) {
            state->currentFrame = state->totalFrames;
            state->isPlaying = false;
        } else {
            state->currentFrame = 1;
            state->isPlaying = state->loopingType != LOOPING_RESET;
        }
    }
    // Noted before the complete listener runs, since that may send the state elsewhere; the frame
    // listener below belongs to the frame this step reached.
    const std::int32_t arrived = state->currentFrame;
    if (passedEnd && state->hasCompleteListener && state->completeListener) {
        const auto listener = state->completeListener;
        (*listener)();
        // alive has to be tested first: it lives outside the player, while _destroyed is gone if
        // the listener deleted it.
        if (!alive || _destroyed) {
            return false;
        }
        // The state was disposed by the listener and may already serve another timeline, so its
        // frame listeners are left alone.
        if (state->generation != generation) {
            return true;
        }
    }
    if (state->hasFrameListeners) {
        // Taken out before the call, so the listener may store a new one.
        if (KineFrameListener listener = state->takeFrameListener(arrived)) {
            static const std::string unnamed;
            // A non-referencable state may carry a number that means another path in the library,
            // so the path is passed only if the slot for that ID holds this very state.
            const bool named = getTimelineStateByID(state->pathID) == state;
            listener(named ? _kineClip->pathLibrary[state->pathID] : unnamed);
            if (!alive || _destroyed) {
                return false;
            }
        }
    }
    return true;
}

// Disposes the states not marked since the last sweep and clears the marks of the others. A state
// that one goto marked and a later one left behind is still marked, so it lasts through one sweep
// and goes at the next.
void KinePlayer::sweep() {
    for (KinePlayerTimelineState* state = _timelineStatesList; state;) {
        KinePlayerTimelineState* next = state->next;
        if (state->isActive) {
            state->isActive = false;
        } else {
            disposeTimelineState(state);
        }
        state = next;
    }
    for (KinePlayerImageState* state = _imageStatesList; state;) {
        KinePlayerImageState* next = state->next;
        if (state->isActive) {
            state->isActive = false;
        } else {
            disposeImageState(state);
        }
        state = next;
    }
}

// ---- drawing ----

void KinePlayer::render(const platform::Matrix* transform) {
    if (_destroyed || _rendering || !_imageList) {
        return;
    }
    // The previous drawing is still in _graphic and can stand if nothing has changed.
    if (onlyRenderWhenDirty && !_isDisplayListDirty && _doneFirstRender && _swapMeshes == 0) {
        return;
    }
    const std::shared_ptr<bool> alive = _alive;
    const KineClipPtr clip = _kineClip;
    // A draw interrupt may change the image list: this drawing finishes with
    // the list it started with, and a new list is drawn at the next render.
    const std::shared_ptr<const ImageList> images = _imageList;
    _drawnImages = images.get();
    FlagScope rendering(_rendering, alive);
    // Set before the walk, so that an interrupt which sets a new image list can clear it again and
    // have that list drawn at the next render.
    _doneFirstRender = true;
    _graphic.clear();
    _identMatrix = transform ? *transform : platform::Matrix{};
    // The count that callDrawInterrupt compares against: a disposal made by an interrupt from here
    // on cuts the drawing short.
    _renderDisposals = _disposals;
    if (!renderTimeline(clip->root.libraryID, clip->root.pathID, _identMatrix, true) && *alive) {
        // A draw interrupt changed the tree: the cut drawing is redone next time.
        _isDisplayListDirty = true;
    }
}

// Draws the layers in order, nested timelines included, and then calls the timeline's interrupt.
// It creates no states: a timeline without one is passed over. False ends the whole walk and
// originates in callDrawInterrupt.
bool KinePlayer::renderTimeline(std::int32_t timelineID, std::int32_t pathID,
                                const platform::Matrix& w, bool referencable) {
    KinePlayerTimelineState* state =
        slotAt(referencable ? _kineDisplayListTimeline : _kineDisplayListNonRefTimeline, pathID);
    if (!state) {
        return true;
    }
    state->matrix = w;
    if (!state->visible) {
        return true;
    }
    platform::Matrix entered = w;
    // Replaces only the translation, so scale and rotation from the parents stay, while their
    // offset no longer counts.
    if (state->overridePosition) {
        entered.tx = state->overridePosition->x;
        entered.ty = state->overridePosition->y;
    }
    const KineTimeline& timeline = _kineClip->timelineLibrary[timelineID];
    if (const KineFrame* frame = timeline.frameAt(state->currentFrame)) {
        for (const KineLayer& layer : frame->layers) {
            platform::Matrix& s = state->scratchMatrix;
            // The order matters: the layer's matrix, then this timeline's own transform, then what
            // came from the parents.
            s = layer.matrix;
            if (state->transform) {
                s.concat(*state->transform);
            }
            s.concat(entered);
            bool goOn = true;
            if (layer.type == KineLayer::TYPE_IMAGE) {
                goOn = renderImage(layer, s);
            } else if (layer.type == KineLayer::TYPE_TIMELINE) {
                goOn = renderTimeline(layer.libraryID, layer.pathID, s, layer.referencable);
            }
            // Returns at once without touching state or s, since the interrupt may have sent the
            // state that holds both back to the pool.
            if (!goOn) {
                return false;
            }
        }
    }
    return !referencable || callDrawInterrupt(pathID);
}

// The transform is applied before the override position, so the position wins over any translation
// in it. The interrupt is called even if nothing was drawn.
bool KinePlayer::renderImage(const KineLayer& layer, const platform::Matrix& entered) {
    KinePlayerImageState* state =
        layer.referencable ? slotAt(_kineDisplayListImage, layer.pathID) : nullptr;
    platform::Matrix m = entered;
    bool shown = true;
    if (state) {
        state->matrix = m;
        shown = state->visible;
        if (shown && state->transform) {
            m.concat(*state->transform);
        }
        if (shown && state->overridePosition) {
            m.tx = state->overridePosition->x;
            m.ty = state->overridePosition->y;
        }
    }
    if (shown) {
        // Shifts the image so that its pivot lands on the translation: with scale 2, tx 100 and
        // pivotX 10, tx becomes 80, and the pivot at 2 * 10 + 80 is back at 100.
        m.tx -= m.a * layer.pivotX + m.c * layer.pivotY;
        m.ty -= m.b * layer.pivotX + m.d * layer.pivotY;
        // A swap mesh stands in for the clip's image but keeps the layer's matrix and pivot.
        // Without one, an ID outside the image list or a null entry draws nothing; the cast makes
        // a negative ID fail the size test too.
        if (state && state->swapMesh) {
            _graphic.addMesh(*state->swapMesh, m);
        } else if (static_cast<std::size_t>(layer.libraryID) < _drawnImages->size()) {
            if (const auto& image = (*_drawnImages)[layer.libraryID]) {
                _graphic.addMesh(*image, m);
            }
        }
    }
    return !layer.referencable || callDrawInterrupt(layer.pathID);
}

bool KinePlayer::callDrawInterrupt(std::int32_t pathID) {
    if (static_cast<std::size_t>(pathID) >= _drawInterrupts.size() || !_drawInterrupts[pathID]) {
        return true;
    }
    const std::shared_ptr<bool> alive = _alive;
    // A copy of the pointer, so the function survives an interrupt that replaces or removes
    // itself.
    const auto interrupt = _drawInterrupts[pathID];
    (*interrupt)();
    // False if the player was deleted or a state disposed, because the walk's state pointers can
    // then no longer be used. The local alive is read first, as the counts are members of the
    // player.
    return *alive && _disposals == _renderDisposals;
}

} // namespace framework::kine
