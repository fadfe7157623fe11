#pragma once

#include "platform/random/Random.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace game {
class GameplayScreen;
}
namespace platform {
class HeadlessHost;
}

namespace screentest {

/// A seeded random player: each step is one thing a careless player might
/// do to the running game, with the game time it takes. It taps the real
/// click areas of the page and the tutorial (enabled ones mostly) and
/// random points, drags marchers (sometimes holding them for a long time,
/// pressing the back key meanwhile, or losing the release to the app going
/// to the background, the focus going, a move with the button up or a second
/// press), swipes the clue feed, presses the back key, sends
/// the app to the background (now and then with a press held), waits, and
/// now and then quits and starts the game again from its save. The same seed
/// plays the same game.
///
/// Beside jobs, the host does not wait for the background jobs: the player
/// quits at once after a march, and so resumes the run between two days with
/// a pick that runs beside the first frames, or walks the band off in one
/// long frame, which a slow pick has not finished by; it also quits while a
/// job runs. Frames keep a device's pace while a job runs (see pacedTurn),
/// and the same seed no longer plays the same game.
class MonkeyPlayer {
public:
    /// How often the paths that are hard to reach were taken.
    struct Reached {
        /// The app went to the background with a press held.
        int backgroundWhileHeld = 0;
        /// The band walked off before the next day's pick was there.
        int latePicks = 0;
        /// The game quit while a job ran.
        int quitsBesideJobs = 0;
        /// The game quit between the march and the next day's puzzle, so
        /// that it starts again with a pick.
        int resumesBetweenDays = 0;

        Reached& operator+=(const Reached& more) {
            backgroundWhileHeld += more.backgroundWhileHeld;
            latePicks += more.latePicks;
            quitsBesideJobs += more.quitsBesideJobs;
            resumesBetweenDays += more.resumesBetweenDays;
            return *this;
        }
    };

    /// The running game's screen.
    using Screen = std::function<game::GameplayScreen&()>;
    /// Ends the app and starts it again from the stored save.
    using Restart = std::function<void()>;
    /// Called after every frame.
    using Frame = std::function<void()>;

    MonkeyPlayer(std::uint64_t seed, platform::HeadlessHost& host, Screen screen, Restart restart,
                 Frame onFrame, bool besideJobs = false);

    /// Plays one step; returns what it did.
    std::string step();

    /// The game asked to quit: the next step starts it again.
    void quitRequested() { _quitRequested = true; }

    /// Whether the player's own button is down: pressed and neither let go
    /// nor lost to the device since.
    bool buttonHeld() const { return _buttonHeld; }
    /// Game time played, in ms.
    std::int64_t now() const { return _now; }
    const Reached& reached() const { return _reached; }

private:
    struct Point {
        double x, y;
    };

    std::string tapArea();
    /// The next right thing on the game page: a solving drag, the next
    /// clue, or the march.
    std::string playWell();
    /// Beside jobs: the march, then a quit at once or the band's walk-off in
    /// one long frame, while the next day's pick may still run.
    std::string marchAheadOfThePick();
    std::string tapAnywhere();
    std::string dragMarcher();
    std::string swipeFeed();
    std::string pressBack();
    std::string goToBackground();
    /// Away and back with the press held; its release is lost.
    std::string holdThroughBackground();
    std::string restart();
    std::string waitAWhile();
    /// While a marcher is held: something other than letting go at once.
    std::string interruptDrag(Point at);
    /// The release of a held press never comes, in one of the ways a device loses it.
    std::string loseRelease(Point at);
    /// Where the marcher of drag slot `slot` stands, or none without a band.
    std::optional<Point> slotPoint(int slot);
    /// The centre of the page area of `path`, or none when the page lacks it.
    std::optional<Point> areaCentre(const std::string& path);
    /// Taps the page area of `path`, when the page has it.
    std::string tapPath(const std::string& path);

    void press(Point at);
    void move(Point at);
    void release(Point at);
    void wait(std::int64_t ms);
    void frames(int count) { wait(16 * count); }
    /// One turn after `ms`, beside jobs at their pace when `paced`.
    void turn(std::int64_t ms, bool paced);

    double uniform(double from, double to) { return from + _random.next() * (to - from); }
    int pick(int count) { return static_cast<int>(_random.next() * count); }
    bool chance(double p) { return _random.next() < p; }
    static std::string text(Point at);

    platform::Random _random;
    platform::HeadlessHost* _host;
    Screen _screen;
    Restart _restart;
    Frame _onFrame;
    bool _buttonHeld = false;
    bool _quitRequested = false;
    bool _keen = false;
    bool _besideJobs;
    std::int64_t _now = 0;
    Reached _reached;
};

} // namespace screentest
