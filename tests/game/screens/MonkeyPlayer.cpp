/*
 * Plays the game as a random but seeded player: each call of step() performs one whole action
 * through the host's input calls and returns a line of text telling what was done. Careless spells
 * mostly tap, drag and wait, while keen spells mostly follow the steps that win a day, so that
 * later states are reached too. Actions that lack what they need, such as a band or a named
 * button, fall back to a plainer tap. Waiting advances the clock through turn(), which calls the
 * frame callback after every host turn. Restarts clear the player's own input state before handing
 * over to the restart callback.
 */
#include "game/screens/MonkeyPlayer.h"

#include "framework/kine/control/KineClick.h"
#include "framework/kine/player/KinePlayer.h"
#include "game/game/GameData.h"
#include "game/game/KineDrag.h"
#include "game/screens/ClueFeed.h"
#include "game/screens/GameplayScreen.h"
#include "game/screens/MarchingBand.h"
#include "game/screens/PacedTurn.h"
#include "game/screens/SlotMove.h"
#include "platform/events/KeyCode.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/jobs/RunningJobs.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace screentest {

namespace {

constexpr std::int64_t FRAME_MS = 16;
constexpr std::int64_t MAX_FRAME_MS = 100;
// From this length on a wait runs on slow frames throughout, which keeps the number of turns down:
// 70000 ms takes 4375 turns of 16 ms, but can take as few as about 700 slow ones.
constexpr std::int64_t LONG_WAIT_MS = 3000;
/// The band's walk off the stage after a won day.
constexpr std::int64_t WALK_OFF_MS = 2100;
/// The chances at each step that a careless spell turns keen, and back.
constexpr double TURN_KEEN = 1.0 / 60;
// On average a keen spell lasts 300 steps and a careless one 60, so about five steps in six are
// keen.
constexpr double TURN_CARELESS = 1.0 / 300;
/// Beside jobs, the chance at each step begun while a job runs that the game quits.
constexpr double QUIT_BESIDE_JOB = 0.1;

/// The clue feed's swipe zone, in page units.
constexpr double FEED_LEFT = -600;
constexpr double FEED_RIGHT = 600;
// y grows downwards, so the top edge is the smaller number.
constexpr double FEED_TOP = -350;
constexpr double FEED_BOTTOM = -130;

/// Room for the pointer beyond the designed area on every side.
constexpr double REACH_X = 700;
constexpr double REACH_Y = 420;

} // namespace

// The host is kept by pointer and must outlive the player. The screen comes as a function and is
// asked for again in each action, because a restart may have replaced it since.
MonkeyPlayer::MonkeyPlayer(std::uint64_t seed, platform::HeadlessHost& host, Screen screen,
                           Restart restart, Frame onFrame, bool besideJobs)
    : _random(seed), _host(&host), _screen(std::move(screen)), _restart(std::move(restart)),
      _onFrame(std::move(onFrame)), _besideJobs(besideJobs) {}

// Forced restarts come before the draw of an action. A requested quit must be served first, since
// any other action would send input to a game that has already quit.
std::string MonkeyPlayer::step() {
    if (_quitRequested) {
        return "the game quit; " + restart();
    }
    if (_besideJobs && platform::jobs::RunningJobs::count() > 0 && chance(QUIT_BESIDE_JOB)) {
        return "quit while a job runs; " + restart();
    }
    if (chance(_keen ? TURN_CARELESS : TURN_KEEN)) {
        _keen = !_keen;
    }
    // How often each action comes, in a careless spell and in a keen one.
    struct Action {
        double weight;
        double keenWeight;
        std::string (MonkeyPlayer::*play)();
    };
    // The weights need not add up to 100: careless ones total 99.3 and keen ones 91.7, which gives
    // playWell about 3% of careless steps and 65% of keen ones.
    static constexpr Action actions[] = {
        {34, 10, &MonkeyPlayer::tapArea},        {6, 2, &MonkeyPlayer::tapAnywhere},
        {22, 4, &MonkeyPlayer::dragMarcher},     {10, 4, &MonkeyPlayer::swipeFeed},
        {5, 1, &MonkeyPlayer::pressBack},        {18, 10, &MonkeyPlayer::waitAWhile},
        {1, 0.5, &MonkeyPlayer::goToBackground}, {0.3, 0.2, &MonkeyPlayer::restart},
        {3, 60, &MonkeyPlayer::playWell}};
    const auto weight = [this](const Action& action) {
        return _keen ? action.keenWeight : action.weight;
    };
    double total = 0;
    for (const Action& action : actions) {
        total += weight(action);
    }
    // Walks the table, taking each weight off r until r falls inside one. Careless with r = 45:
    // past 34 leaves 11, past 6 leaves 5, and 5 is below 22, so a marcher is dragged.
    double r = uniform(0, total);
    for (const Action& action : actions) {
        if (r < weight(action)) {
            return (this->*action.play)();
        }
        r -= weight(action);
    }
    // Reached only if rounding in the subtractions leaves r at or above the last weight.
    return waitAWhile();
}

std::string MonkeyPlayer::tapArea() {
    const game::GameplayScreen& screen = _screen();
    // A quarter of the taps may also land on disabled areas, which the game has to ignore or
    // answer sensibly.
    const bool enabledOnly = chance(0.75);
    std::vector<const framework::kine::KineArea*> areas;
    for (const framework::kine::KineClick* click : {screen.pageClick(), screen.tutorialClick()}) {
        if (click == nullptr) {
            continue;
        }
        for (const auto& area : click->areas()) {
            if (area->enabled || !enabledOnly) {
                areas.push_back(area.get());
            }
        }
    }
    if (areas.empty()) {
        return tapAnywhere();
    }
    const framework::kine::KineArea& area =
        *areas[static_cast<std::size_t>(pick(static_cast<int>(areas.size())))];
    // The path is copied and the point drawn before any input is sent, because the press and the
    // frames run the game, which may change the page and its areas.
    const std::string path = area.path;
    Point at{uniform(area.x, area.x + area.w), uniform(area.y, area.y + area.h)};
    std::string done = "tap " + path + " at " + text(at);
    press(at);
    frames(pick(4)); // none: the press and the release are pumped together, a quick tap
    if (chance(0.15)) {
        at = {uniform(-REACH_X, REACH_X), uniform(-REACH_Y, REACH_Y)};
        move(at);
        frames(1);
        done += ", slid to " + text(at);
    }
    release(at);
    frames(1);
    return done;
}

// Makes one move towards winning per call, in the order the game needs: view the clues, then one
// drag at a time until SlotMove finds nothing left to swap or shift, then march. Progress is read
// from the game each time and not remembered, so random actions in between do no harm.
std::string MonkeyPlayer::playWell() {
    game::GameplayScreen& screen = _screen();
    game::MarchingBand* band = screen.band();
    const game::KineDrag* drag = band != nullptr ? band->drag() : nullptr;
    if (screen.currentPage() != game::GameplayScreen::PAGE_GAME || drag == nullptr ||
        !drag->order()) {
        return tapArea();
    }
    if (!screen.clueFeed()->allViewed()) {
        return tapPath("arrowRightBtn");
    }
    const std::optional<SlotMove> next = SlotMove::next(*drag->order());
    if (!next) {
        return _besideJobs && chance(0.5) ? marchAheadOfThePick() : tapPath("marchBtn");
    }
    const std::optional<Point> from = slotPoint(next->from);
    const std::optional<Point> to = slotPoint(next->to);
    if (!from || !to) {
        return tapArea();
    }
    press(*from);
    frames(1);
    // The pointer travels in eight even moves at the height of the press, one per frame; the
    // fourth is halfway and the eighth lies on the target slot.
    constexpr int moves = 8;
    for (int k = 1; k <= moves; ++k) {
        move({from->x + (to->x - from->x) * k / moves, from->y});
        frames(1);
    }
    release({to->x, from->y});
    frames(1);
    return "solving drag from slot " + std::to_string(next->from) + " to " +
           std::to_string(next->to);
}

// Gives the point to grab for a slot, or nothing without a band, a drag or at least two regions.
// The slot number is not checked against the count. With the leftmost marcher at -400 and 200 per
// region, slot 3 lies at graphic.x + 200.
std::optional<MonkeyPlayer::Point> MonkeyPlayer::slotPoint(int slot) {
    game::MarchingBand* band = _screen().band();
    const game::KineDrag* drag = band != nullptr ? band->drag() : nullptr;
    if (drag == nullptr || drag->numRegions() < 2) {
        return std::nullopt;
    }
    // Slot 0 stands at the smallest x of the marchers' positions.
    double left = 0;
    // The minimum starts at 0, so marchers without an override position, or with positive ones
    // only, leave slot 0 at the graphic's own x.
    for (const std::string& path : drag->paths()) {
        if (const auto position = band->player().getOverridePosition(path)) {
            left = std::min(left, position->x);
        }
    }
    const auto& graphic = band->player().graphic();
    return Point{graphic.x + left + slot * drag->pixelsPerRegion(), graphic.y - 100};
}

// Does not look at whether the area is enabled, so tapPath() can press a disabled button.
std::optional<MonkeyPlayer::Point> MonkeyPlayer::areaCentre(const std::string& path) {
    const framework::kine::KineClick* click = _screen().pageClick();
    const framework::kine::KineArea* area = click != nullptr ? click->area(path) : nullptr;
    if (area == nullptr) {
        return std::nullopt;
    }
    return Point{area->x + area->w / 2, area->y + area->h / 2};
}

std::string MonkeyPlayer::tapPath(const std::string& path) {
    const std::optional<Point> at = areaCentre(path);
    if (!at) {
        return tapArea();
    }
    press(*at);
    frames(2);
    release(*at);
    frames(2);
    return "tap " + path;
}

// Used only beside jobs, to catch the game while the pick is still running. Both turns are unpaced
// on purpose.
std::string MonkeyPlayer::marchAheadOfThePick() {
    const std::optional<Point> at = areaCentre("marchBtn");
    if (!at) {
        return tapArea();
    }
    press(*at);
    frames(2);
    release(*at);
    // The march starts the next day's pick.
    turn(FRAME_MS, false);
    if (chance(0.4)) {
        return "march, then quit at once; " + restart();
    }
    // A stalled device walks the band off in one long frame, which a slow
    // pick has not finished by.
    turn(static_cast<std::int64_t>(uniform(WALK_OFF_MS, WALK_OFF_MS + 1000)), false);
    if (platform::jobs::RunningJobs::count() > 0) {
        ++_reached.latePicks;
        return "march, the band waiting off-stage for the pick";
    }
    return "march, the walk-off in one frame";
}

std::string MonkeyPlayer::tapAnywhere() {
    const Point at{uniform(-REACH_X, REACH_X), uniform(-REACH_Y, REACH_Y)};
    press(at);
    frames(pick(4));
    release(at);
    frames(1);
    return "tap " + text(at);
}

std::string MonkeyPlayer::dragMarcher() {
    const std::optional<Point> first = slotPoint(0);
    if (!first) {
        return tapAnywhere();
    }
    // Safe to dereference because slotPoint() has just found both the band and its drag. The
    // values needed later are copied out before the press runs the game.
    const game::KineDrag& drag = *_screen().band()->drag();
    const int slots = drag.numRegions();
    const double spacing = drag.pixelsPerRegion();
    // Undoes the 100 that slotPoint() takes off, giving the y of the band's graphic.
    const double bandY = first->y + 100;
    const int from = pick(slots);
    Point at{first->x + from * spacing + uniform(-spacing / 2, spacing / 2),
             chance(0.9) ? bandY - uniform(0, 300) : uniform(-REACH_Y, REACH_Y)};
    std::string done = "drag from " + text(at);
    press(at);
    frames(1);
    // Reaches half a slot beyond the first and last: with 5 slots the factor runs from -0.5 to
    // 4.5.
    const Point target{first->x + uniform(-0.5, slots - 0.5) * spacing, at.y + uniform(-60, 60)};
    const int moves = 1 + pick(10);
    // Moves are interpolated from the fixed start, since the current point changes in the loop.
    const Point start = at;
    for (int k = 1; k <= moves; ++k) {
        at = {start.x + (target.x - start.x) * k / moves,
              start.y + (target.y - start.y) * k / moves};
        move(at);
        frames(1);
    }
    done += " to " + text(at);
    if (chance(0.3)) {
        return done + ", " + interruptDrag(at);
    }
    release(at);
    frames(1);
    return done;
}

// Every branch leaves the button flag cleared, by a release, a lost release or a restart, so the
// next action begins with a fresh press.
std::string MonkeyPlayer::interruptDrag(Point at) {
    switch (pick(5)) {
    case 0: {
        const auto held =
            static_cast<std::int64_t>(chance(0.5) ? uniform(300, 3000) : uniform(3000, 80000));
        wait(held);
        release(at);
        frames(1);
        return "held " + std::to_string(held) + " ms";
    }
    case 1:
        _host->keyDown(platform::KeyCode::BACK);
        frames(1);
        _host->keyUp(platform::KeyCode::BACK);
        wait(static_cast<std::int64_t>(uniform(0, 2000)));
        release(at);
        frames(1);
        return "back key while held";
    case 2: {
        // Twice the usual reach, so the release can fall well outside the designed area.
        const Point far{uniform(-2 * REACH_X, 2 * REACH_X), uniform(-2 * REACH_Y, 2 * REACH_Y)};
        move(far);
        frames(1);
        release(far);
        frames(1);
        return "released far off at " + text(far);
    }
    case 3:
        return loseRelease(at);
    default:
        if (chance(0.7)) {
            release(at);
            frames(1);
            return "let go";
        }
        return "quit while held; " + restart();
    }
}

// Clears the flag without calling release(), so the host is told nothing and the game may still
// believe the drag is going on. The branches differ in what it hears next: a trip to the
// background, lost focus, movement without a button, or a second press.
std::string MonkeyPlayer::loseRelease(Point at) {
    // The button-up never arrives.
    _buttonHeld = false;
    switch (pick(4)) {
    case 0:
        return holdThroughBackground();
    case 1:
        _host->loseFocus();
        frames(1);
        return "lost the release to the focus";
    case 2:
        _host->hover(at.x + uniform(-100, 100), at.y + uniform(-100, 100));
        frames(1);
        return "lost the release, then moved with the button up";
    default:
        press(at);
        frames(1);
        release(at);
        frames(1);
        return "lost the release, then pressed again";
    }
}

std::string MonkeyPlayer::swipeFeed() {
    Point at{uniform(FEED_LEFT, FEED_RIGHT), uniform(FEED_TOP, FEED_BOTTOM)};
    const std::string from = text(at);
    press(at);
    frames(1);
    // One speed is drawn for the whole swipe and jittered by up to 10 per move, so the direction
    // mostly holds; eight moves cover at most 640 units.
    const double speed = uniform(-70, 70);
    const int moves = 1 + pick(8);
    for (int k = 0; k < moves; ++k) {
        at.x += speed + uniform(-10, 10);
        move(at);
        frames(1);
    }
    // Some swipes rest for one to five frames before the release, so they end standing still
    // instead of in motion.
    if (chance(0.3)) {
        frames(1 + pick(5));
    }
    release(at);
    frames(1);
    return "swipe from " + from + " to " + text(at);
}

std::string MonkeyPlayer::pressBack() {
    const unsigned key = chance(0.5) ? platform::KeyCode::BACK : platform::KeyCode::ESCAPE;
    _host->keyDown(key);
    frames(1 + pick(3));
    _host->keyUp(key);
    frames(1);
    return "back key " + std::to_string(key);
}

std::string MonkeyPlayer::goToBackground() {
    if (chance(0.5)) {
        const std::optional<Point> marcher = slotPoint(0);
        Point at = marcher && chance(0.7)
                       ? *marcher
                       : Point{uniform(-REACH_X, REACH_X), uniform(-REACH_Y, REACH_Y)};
        press(at);
        frames(1 + pick(3));
        return "pressed at " + text(at) + ", " + holdThroughBackground();
    }
    // A draw below 1 becomes 0, and then no turn runs between deactivating and activating.
    const auto away = static_cast<std::int64_t>(uniform(0, 3000));
    _host->deactivate();
    wait(away);
    _host->activate();
    frames(1);
    return "background for " + std::to_string(away) + " ms";
}

std::string MonkeyPlayer::holdThroughBackground() {
    _buttonHeld = false;
    ++_reached.backgroundWhileHeld;
    _host->deactivate();
    wait(static_cast<std::int64_t>(uniform(0, 2000)));
    _host->activate();
    frames(1);
    return "lost the release to the background";
}

// The counters are read before the callback runs, as it may change the jobs and the stored run
// they look at. The quit flag must be cleared too, or the next step would restart again.
std::string MonkeyPlayer::restart() {
    if (platform::jobs::RunningJobs::count() > 0) {
        ++_reached.quitsBesideJobs;
    }
    using game::GameData;
    if (GameData::currentMode.value() != GameData::MODE_NONE && !GameData::currentPuzzle) {
        ++_reached.resumesBetweenDays;
    }
    _buttonHeld = false;
    _quitRequested = false;
    _restart();
    return "restart";
}

std::string MonkeyPlayer::waitAWhile() {
    // A single draw picks the length class: 55% up to 600 ms, 33% up to 3 s and 12% up to 70 s.
    const double r = _random.next();
    const auto ms = static_cast<std::int64_t>(r < 0.55   ? uniform(0, 600)
                                              : r < 0.88 ? uniform(600, 3000)
                                                         : uniform(3000, 70000));
    wait(ms);
    return "wait " + std::to_string(ms) + " ms";
}

void MonkeyPlayer::press(Point at) {
    _host->press(at.x, at.y);
    _buttonHeld = true;
}

void MonkeyPlayer::move(Point at) {
    _host->move(at.x, at.y);
}

void MonkeyPlayer::release(Point at) {
    _host->release(at.x, at.y);
    _buttonHeld = false;
}

void MonkeyPlayer::wait(std::int64_t ms) {
    // Mostly smooth frames; now and then, and over long waits, the slow
    // frames of a busy device, up to the animation clock's cap.
    const bool slow = ms >= LONG_WAIT_MS || chance(0.2);
    // The last step is cut to what remains, so the total is exact: 50 ms of smooth frames run as
    // 16, 16, 16 and 2.
    while (ms > 0) {
        const std::int64_t step = std::min(
            ms, slow ? static_cast<std::int64_t>(uniform(FRAME_MS, MAX_FRAME_MS)) : FRAME_MS);
        turn(step, _besideJobs);
        ms -= step;
    }
}

// Unpaced, the clock must advance before the turn, so that the frame sees the new time. The
// callback comes last and thus observes the state each frame leaves behind.
void MonkeyPlayer::turn(std::int64_t ms, bool paced) {
    if (paced) {
        pacedTurn(*_host, ms);
    } else {
        _host->clock().advance(ms);
        _host->turn();
    }
    _now += ms;
    _onFrame();
}

// Rounds to whole units, halves away from zero, so 12.5 reads 13 and -12.5 reads -13; the text is
// close to the point used but not exact.
std::string MonkeyPlayer::text(Point at) {
    // Appended piece by piece: g++ 12 at -O3 misreads the chained concatenation.
    std::string out = "(";
    out += std::to_string(std::lround(at.x));
    out += ", ";
    out += std::to_string(std::lround(at.y));
    out += ")";
    return out;
}

} // namespace screentest
