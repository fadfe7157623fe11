/*
 * Runs the clue strip of a page: which clue is current, what the three post slots show and how the
 * strip moves under the pointer. setPosts or showWithMarks brings in a puzzle, and setPostsPos
 * then picks the current clue and redraws the slots through drawPost. The pointer handlers and the
 * arrows only change offset, speed and current clue; step turns these into motion once an update
 * and calls setPostsPos again when the strip has moved past half a slot. The press listener gives
 * way to move and release listeners for the length of a press.
 */
#include "game/screens/ClueFeed.h"

#include "framework/kine/control/pointerInPlayer.h"
#include "framework/kine/player/KinePlayer.h"
#include "framework/utils/ArrayUtils.h"
#include "framework/utils/functions/averageArray.h"
#include "game/audio/QVSfx.h"
#include "game/audio/Sfx.h"
#include "game/logic/MarcherGenerator.h"
#include "platform/classic/Stage.h"
#include "platform/random/Random.h"
#include "platform/trace/Trace.h"

#include <algorithm>
#include <array>
#include <string>

namespace game {

using logic::MarcherGenerator;
using logic::Rule;

namespace {

// A tag together with `this` makes the key of one listener, so removal has to use the same pair as
// the registration.
enum ListenerTag : std::uintptr_t { PRESS = 1, MOVE, RELEASE };

// The position plus 1 is the poster frame, so value 6 is frame 1 and value 15 frame 10.
// POSTER_NAMES is indexed by the same position and must keep this order and length.
constexpr std::array<std::int32_t, 10> POST_POSTERS = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
/// Clue type by location slot; 0 marks the variant frames between them.
constexpr std::array<std::int32_t, 16> POST_LOCATIONS = {Rule::A_SOMEWHERE_TO_THE_RIGHT_OF_B,
                                                         0,
                                                         0,
                                                         0,
                                                         0,
                                                         0,
                                                         0,
                                                         0,
                                                         Rule::A_DIRECTLY_TO_THE_RIGHT_OF_B,
                                                         Rule::A_DIRECTLY_TO_THE_LEFT_OF_B,
                                                         Rule::A_NEXT_TO_B,
                                                         0,
                                                         0,
                                                         0,
                                                         Rule::A_ON_FAR_LEFT,
                                                         Rule::A_ON_FAR_RIGHT};
/// 100 x property + value, by subject frame.
constexpr std::array<std::int32_t, 30> POST_SUBJECTS = {
    6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  117, 116, 120, 121, 118,
    119, 122, 123, 224, 225, 226, 227, 228, 329, 330, 536, 535, 534, 431, 432};
constexpr std::array<const char*, 10> POSTER_NAMES = {"duck", "lion", "croc", "cham", "peng",
                                                      "pand", "fox",  "parr", "rhin", "elep"};

/// Position of `value` in `table` plus 1; 0 when it is not there.
template <std::size_t N>
std::int32_t frameOf(const std::array<std::int32_t, N>& table, std::int32_t value) {
    const auto at = std::find(table.begin(), table.end(), value);
    return at == table.end() ? 0 : static_cast<std::int32_t>(at - table.begin()) + 1;
}

std::string posterName(std::int32_t animal) {
    const std::int32_t frame = frameOf(POST_POSTERS, animal);
    return frame > 0 ? POSTER_NAMES[static_cast<std::size_t>(frame - 1)] : "";
}

// For a draw of at least 0 and below 1 the result runs from 1 to `count`: 0.99 with count 5 gives
// 4.95, cut to 4, so frame 5.
std::int32_t randomFrame(std::int32_t count) {
    return 1 + static_cast<std::int32_t>(platform::Random::shared().next() * count);
}

template <typename List> std::string listText(const List& list) {
    std::string text;
    for (const auto& entry : list) {
        text += std::to_string(entry) + ",";
    }
    return text;
}

} // namespace

ClueFeed::ClueFeed(framework::kine::KinePlayer& page, platform::classic::Stage& stage,
                   Blocked blocked)
    : _page(&page), _stage(&stage), _blocked(std::move(blocked)) {}

// Takes off all three listeners because the feed may go away in the middle of a press, when move
// and release are registered instead of press. The handlers capture `this`, and the stage must
// still exist here.
ClueFeed::~ClueFeed() {
    _stage->events.mouseDown.remove(platform::ListenerKey(this, PRESS));
    _stage->events.mouseMove.remove(platform::ListenerKey(this, MOVE));
    _stage->events.mouseUp.remove(platform::ListenerKey(this, RELEASE));
}

void ClueFeed::drawLooks(std::size_t clues) {
    _drawnLooks.socialMedia.assign(clues, 1);
    _drawnLooks.preferFrame.assign(clues, 1);
    for (std::size_t i = 0; i < clues; ++i) {
        _drawnLooks.socialMedia[i] = randomFrame(5);
        _drawnLooks.preferFrame[i] = randomFrame(10);
    }
}

std::int32_t ClueFeed::clueCount() const {
    return _puzzle ? static_cast<std::int32_t>(_puzzle->ruleSet.size()) : 0;
}

void ClueFeed::setPosts(std::shared_ptr<const logic::GeneratorResults> puzzle) {
    _puzzle = std::move(puzzle);
    const std::int32_t n = clueCount();
    // drawPost indexes the looks by clue without a check, so there must be at least one entry per
    // clue. Looks drawn earlier for enough clues are used as they are.
    if (_drawnLooks.socialMedia.size() < static_cast<std::size_t>(n)) {
        drawLooks(static_cast<std::size_t>(n));
    }
    // A copy, so a later drawLooks for the next puzzle leaves the posts on show unchanged.
    _looks = _drawnLooks;
    _page->gotoAndStop(n - 1, "dots");
    // Has to be sized before setPostsPos, which writes the entry of the current clue.
    _cluesViewed.assign(static_cast<std::size_t>(n), false);
    _stage->events.mouseDown.add(platform::ListenerKey(this, PRESS),
                                 [this](platform::PointerEvent& e) { onMouseDown(e); });
    setPostsPos(0);
}

void ClueFeed::showWithMarks(std::shared_ptr<const logic::GeneratorResults> puzzle,
                             std::vector<logic::Element> solution, Arrangement order) {
    // The mark state has to be in place before setPosts, whose first draw already builds the
    // arrangement and looks for the first broken clue.
    _showMarksInPosts = true;
    _firstWrongID = -1;
    _solution = std::move(solution);
    _order = std::move(order);
    setPosts(std::move(puzzle));
    const std::int32_t n = clueCount();
    if (n == 0) {
        return;
    }
    // A first broken clue 3 opens clue 2, and 0 wraps to the last one. With none broken the id is
    // -1, so 8 clues open at -2 + 8 = 6.
    std::int32_t open = _firstWrongID - 1;
    if (open < 0) {
        open += n;
    }
    setPostsPos(open);
}

// Also true while there are no clues, as all_of holds for an empty list.
bool ClueFeed::allViewed() const {
    return std::all_of(_cluesViewed.begin(), _cluesViewed.end(), [](bool seen) { return seen; });
}

logic::Order ClueFeed::finalArrangement() {
    // The order returned points into this list, so a new call ends the use of any order returned
    // before.
    _arranged.clear();
    const std::size_t n = _solution.size();
    // An empty order tells the callers that there is no arrangement to judge; drawPost then marks
    // its post as not followed.
    if (!_order || _order->size() != n) {
        return {};
    }
    framework::ArrayUtils::Order flipped;
    for (const std::int32_t id : *_order) {
        // Mirrors the index: of 5 marchers, 0 becomes 4 and 4 becomes 0.
        flipped.push_back(static_cast<std::int32_t>(n) - 1 - id);
    }
    // The flipped numbers serve as indices into the solution, so one outside the range, such as -1
    // from id 5 of 5, gives up the whole arrangement.
    if (std::any_of(flipped.begin(), flipped.end(),
                    [n](std::int32_t at) { return at < 0 || static_cast<std::size_t>(at) >= n; })) {
        return {};
    }
    _arranged = framework::ArrayUtils::getElementsInSameOrder(_solution, flipped);
    std::reverse(_arranged.begin(), _arranged.end());
    platform::Trace::line("setPostsPos order " + listText(*_order));
    platform::Trace::line("setPostsPos flipped " + listText(flipped));
    std::string now;
    std::string orig;
    for (std::size_t i = 0; i < n; ++i) {
        now += posterName(_arranged[i].properties.at(MarcherGenerator::PROP_ANIMAL)) + ", ";
        orig += posterName(_solution[i].properties.at(MarcherGenerator::PROP_ANIMAL)) + ", ";
    }
    platform::Trace::line("animals now " + now);
    platform::Trace::line("animals orig " + orig);
    return logic::orderOf(_arranged);
}

void ClueFeed::setPostsPos(std::int32_t pos) {
    const std::int32_t n = clueCount();
    if (n == 0) {
        return;
    }
    // The remainder keeps the sign in C++, so n is added before the second one: with 8 clues, -1
    // becomes 7 and 8 becomes 0.
    _postID = ((pos % n) + n) % n;
    _cluesViewed[static_cast<std::size_t>(_postID)] = true;
    for (std::int32_t i = 0; i < n; ++i) {
        _page->gotoAndStop(i == _postID ? 1 : 2, "dots.dot" + std::to_string(i + 1));
    }
    logic::Order arrangement;
    if (_showMarksInPosts) {
        arrangement = finalArrangement();
        // Once found, the index is kept for later moves. While it is -1, which also stands for no
        // broken clue, the search runs again on the next call.
        if (_firstWrongID < 0 && !arrangement.empty()) {
            const auto& rules = _puzzle->ruleSet;
            const auto broken = std::find_if(rules.begin(), rules.end(), [&](const Rule& rule) {
                return !rule.isFollowed(arrangement);
            });
            _firstWrongID =
                broken == rules.end() ? -1 : static_cast<std::int32_t>(broken - rules.begin());
        }
    }
    // The slots wrap as well, so a puzzle of two clues at clue 1 shows clues 1, 0 and 1.
    for (int slot = 0; slot < 3; ++slot) {
        drawPost(slot, (_postID + slot) % n, arrangement);
    }
}

void ClueFeed::drawPost(int slot, std::int32_t clue, const logic::Order& arrangement) {
    const Rule& rule = _puzzle->ruleSet[static_cast<std::size_t>(clue)];
    const std::string post = "posts.post" + std::to_string(slot + 1);
    const bool plural = _puzzle->countElementsWithPropValue(rule.propB, rule.valB) > 1;
    std::int32_t likeFrame = rule.inverted ? 2 : 1;
    std::int32_t location = frameOf(POST_LOCATIONS, rule.ruleType);
    // Next to starts at frame 11, so its variants are 11 to 14: plural adds 1 and inverted 2.
    if (rule.ruleType == Rule::A_NEXT_TO_B) {
        location += (plural ? 1 : 0) + (rule.inverted ? 2 : 0);
    } else if (rule.ruleType == Rule::A_SOMEWHERE_TO_THE_RIGHT_OF_B) {
        // The variants are frames 1, 2, 5 and 6. The inversion is told by the location frame here,
        // so the like picture goes back to 1.
        location += (plural ? 1 : 0) + (rule.inverted ? 4 : 0);
        likeFrame = 1;
    }
    const auto c = static_cast<std::size_t>(clue);
    _page->gotoAndStop(_looks.socialMedia[c], post + ".site");
    // Only valA picks the poster; propA is not looked at, and a value outside 6 to 15 gives frame
    // 0.
    _page->gotoAndStop(frameOf(POST_POSTERS, rule.valA), post + ".poster");
    _page->gotoAndStop(likeFrame, post + ".yesNo");
    _page->gotoAndStop(location, post + ".location");
    // Property 2 with value 24 gives 224, the 19th entry, so frame 19. An end clue whose B is left
    // at -1 gives -101 and frame 0, and its subject is hidden below.
    _page->gotoAndStop(frameOf(POST_SUBJECTS, 100 * rule.propB + rule.valB), post + ".subject");
    _page->gotoAndStop(_looks.preferFrame[c], post + ".yesNo.inner", true);
    _page->setVisible(_showMarksInPosts, post + ".marks");
    if (_showMarksInPosts) {
        const bool followed = !arrangement.empty() && rule.isFollowed(arrangement);
        _page->gotoAndStop(followed ? 1 : 2, post + ".marks");
        platform::Trace::line(posterName(rule.valA) + " : " + rule.prettyPrint() + " - " +
                              (followed ? "true" : "false"));
    }
    const bool hasSubject =
        rule.ruleType != Rule::A_ON_FAR_LEFT && rule.ruleType != Rule::A_ON_FAR_RIGHT;
    _page->setVisible(hasSubject, post + ".subject");
}

void ClueFeed::updateMouse(const platform::PointerEvent& event) {
    _mouse = framework::kine::pointerInPlayer(*_page, {event.stageX, event.stageY});
}

void ClueFeed::onMouseDown(platform::PointerEvent& event) {
    if (_page->isDestroyed() || (_blocked && _blocked())) {
        return;
    }
    // With the press listener gone, a second press cannot start before the release, which puts the
    // listener back.
    _stage->events.mouseDown.remove(platform::ListenerKey(this, PRESS));
    _stage->events.mouseMove.add(platform::ListenerKey(this, MOVE),
                                 [this](platform::PointerEvent& e) { onMouseMove(e); });
    _stage->events.mouseUp.add(platform::ListenerKey(this, RELEASE),
                               [this](platform::PointerEvent& e) { onMouseUp(e); });
    updateMouse(event);
    // Only a press inside the strip's area, in page units, starts a drag. Any other press still
    // waits for its release but moves nothing.
    if (_mouse.x > -600 && _mouse.x < 600 && _mouse.y > -350 && _mouse.y < -130) {
        _isDragging = true;
        _lastMouseX = _mouse.x;
    }
}

void ClueFeed::onMouseMove(platform::PointerEvent& event) {
    updateMouse(event);
    if (!_isDragging) {
        return;
    }
    const double dx = _mouse.x - _lastMouseX;
    _postOffset.tx += dx;
    _lastMouseX = _mouse.x;
    _postSpeedList.push_back(dx);
    // The speed is the mean of the last three moves: 12, 9 and 6 give 9, and a further 3 pushes
    // out the 12 and gives 6.
    if (_postSpeedList.size() > 3) {
        _postSpeedList.erase(_postSpeedList.begin());
    }
    _postSpeed = framework::averageArray(_postSpeedList);
}

void ClueFeed::onMouseUp(platform::PointerEvent& event) {
    _stage->events.mouseDown.add(platform::ListenerKey(this, PRESS),
                                 [this](platform::PointerEvent& e) { onMouseDown(e); });
    _stage->events.mouseMove.remove(platform::ListenerKey(this, MOVE));
    _stage->events.mouseUp.remove(platform::ListenerKey(this, RELEASE));
    updateMouse(event);
    if (!_isDragging) {
        return;
    }
    _isDragging = false;
    // A slow flick moves exactly one clue and clears the speed, so that step just eases the strip
    // into place. Faster ones keep their speed and glide. If the strip is already past half a
    // slot, step does the change of clue, and doing it here too would move two clues.
    if (_postSpeed > 8 && _postSpeed < 40 && _postOffset.tx < SLOT_SPACING / 2) {
        _postSpeed = 0;
        _postOffset.tx = -SNAP_OFFSET;
        setPostsPos(_postID - 1);
    } else if (_postSpeed > -40 && _postSpeed < -8 && _postOffset.tx > -SLOT_SPACING / 2) {
        _postSpeed = 0;
        _postOffset.tx = SNAP_OFFSET;
        setPostsPos(_postID + 1);
    }
}

void ClueFeed::previous() {
    // The new clue is drawn at once and the strip starts 300 units to the left, from where step
    // eases it back to 0.
    _postOffset.tx = -SNAP_OFFSET;
    setPostsPos(_postID - 1);
}

void ClueFeed::next() {
    _postOffset.tx = SNAP_OFFSET;
    setPostsPos(_postID + 1);
}

void ClueFeed::scrolled(std::int32_t by) {
    // An offset of 350 becomes -338 while the clue goes back by one.
    _postOffset.tx -= by * SLOT_SPACING;
    setPostsPos(_postID - by);
    Sfx::play(QVSfx::SCROLL_SOCIAL);
}

void ClueFeed::step() {
    double& offset = _postOffset.tx;
    if (_isDragging) {
        // The speed is cleared on every update of a drag, so a release finds one only if the
        // pointer has moved since the last update.
        _postSpeed = 0;
    } else if (_postSpeed != 0) {
        _postSpeed *= 0.9;
        // Below 25 the strip is also pulled towards 0. Speed 10 at offset 100 drops to 9, the
        // offset to 90, the speed to 4.5, and the strip ends at 94.5.
        if (_postSpeed > 0 && _postSpeed < 25) {
            offset -= 0.1 * offset;
            _postSpeed -= 0.05 * offset;
            // The next move would carry the strip across 0, so the glide ends here and the plain
            // easing covers the rest from the next update on.
            if (offset + _postSpeed > 0 && offset <= 0) {
                _postSpeed = 0;
            }
        } else if (_postSpeed < 0 && _postSpeed > -25) {
            offset -= 0.1 * offset;
            _postSpeed -= 0.05 * offset;
            if (offset + _postSpeed < 0 && offset >= 0) {
                _postSpeed = 0;
            }
        }
        offset += _postSpeed;
    } else {
        // Takes away 30 percent an update: 300, 210, 147 and so on.
        offset -= 0.3 * offset;
    }
    if (offset > SLOT_SPACING / 2) {
        scrolled(1);
    }
    // A shift from just above 344 lands just above -344, so the two checks cannot undo each other
    // within one update.
    if (offset < -SLOT_SPACING / 2) {
        scrolled(-1);
    }
    // Pointer moves and arrows only store the offset; it reaches the page here.
    _page->setTransform(_postOffset, "posts");
}

} // namespace game
