#pragma once

#include "framework/kine/player/KinePlayer.h"
#include "game/GameOnHost.h"
#include "game/QVGame.h"
#include "game/game/GameData.h"
#include "game/game/KineDrag.h"
#include "game/game/PuzzlePicker.h"
#include "game/screens/ClueFeed.h"
#include "game/screens/GameplayScreen.h"
#include "game/screens/MarchingBand.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/signals/Signal.h"
#include "platform/sound/RecordingSoundOutput.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace screentest {

using game::GameData;
using game::GameplayScreen;

/// The game on a headless host over the built assets, in folders of its own
/// kept across restarts, and helpers to tap, drag and wait at design
/// coordinates.
class GameplayFixture : public ::testing::Test {
protected:
    GameplayFixture();
    ~GameplayFixture() override;

    /// The app started (again, as after a restart), the screen entered and shown.
    void start();
    /// The app gone and every static back to start, the store kept.
    void stop();

    GameplayScreen& screen() { return *_screen; }
    framework::kine::KinePlayer& page() { return *screen().pagePlayer(); }
    game::MarchingBand& band() { return *screen().band(); }
    game::KineDrag& drag() { return *band().drag(); }
    game::ClueFeed& feed() { return *screen().clueFeed(); }
    std::int32_t currentPage() { return screen().currentPage(); }
    /// The number a digit display of the page shows: its frame is the count of
    /// digit places, each place's frame the digit plus 1.
    std::int32_t shownNumber(const std::string& display);

    void wait(std::int64_t ms) { advance(ms); }
    /// From now on background jobs run beside the frames, as on a device,
    /// instead of finishing before each turn (see pacedTurn). What a job
    /// brings then comes on a turn that depends on the machine.
    void runJobsBesideFrames();
    /// A press and release at one point, with a frame between them.
    void tap(double x, double y);
    /// A press and release at one point reaching one turn, as a touchpad tap
    /// makes them; then two frames.
    void quickTap(double x, double y);
    /// Taps the page's button area whose top-left corner and size are given.
    void tapArea(double x, double y, double w, double h) { tap(x + w / 2, y + h / 2); }
    /// Waits until the page is `page` and no switch runs, at most `ms`.
    bool waitForPage(std::int32_t page, std::int64_t ms = 10000);

    /// Makes every clue of the feed current once with the right arrow.
    void viewAllClues();
    /// Where a press picks up the marcher of `slot`.
    platform::Point slotPoint(int slot);
    /// Drags the marcher of slot `from` to slot `to`.
    void dragSlot(int from, int to);
    /// Picks up the marcher of slot `from` and carries it over slot `to`,
    /// without letting go; returns where the pointer is.
    platform::Point holdSlot(int from, int to);
    /// The app restarted on `day` of a run in `mode` with a new puzzle saved.
    void resumeRunAt(std::int32_t day, std::int32_t mode);
    /// Puts the marchers in the solution order with the fewest drags.
    void solve();
    /// A drag that leaves the marchers in a wrong order.
    void misplace();
    bool isSolved() { return drag().isSolved(); }

    void march() { tapArea(310, 220, 310, 130); }
    /// Views every clue, leaves the marchers in a wrong order and marches.
    void marchWrong();
    /// Views every clue, solves the day in the fewest moves (which earns a
    /// whistle in normal mode) and marches; true once the next day's game page is up.
    bool winTheDay();
    /// Marches a wrong order while a whistle is held; true once the retried
    /// day's game page is back.
    bool retryWithTheWhistle();
    void pressPlay() { tapArea(-310, 250, 315, 100); }
    /// From the title to the game page of a normal run (through the tutorial when it shows).
    void playToGamePage();

    /// The sound files started since the start or the last `clearSounds`, in
    /// order, by name: "sfx7" for effect 7 of QVSfx, "music1" for music 1 of QVMusic.
    std::vector<std::string> soundsPlayed() const;
    /// How often `name` is in `soundsPlayed`.
    long timesPlayed(const std::string& name) const;
    void clearSounds() { _sounds->clear(); }
    static std::string sfx(int id) { return "sfx" + std::to_string(id); }
    static std::string music(int id) { return "music" + std::to_string(id); }

    gametest::TestAppFolders folders;
    platform::HeadlessHost host;
    /// What the back key and Escape dispatch.
    platform::Signal<>& onBack = game::QVGame::onBack;

private:
    /// The host's clock advanced by `ms`, in frames of at most 16 ms.
    void advance(std::int64_t ms);

    bool _jobsBesideFrames = false;
    std::unique_ptr<game::QVGame> _game;
    GameplayScreen* _screen = nullptr;
    /// The app's sound output while it runs, owned by the sound system.
    platform::RecordingSoundOutput* _sounds = nullptr;
};

} // namespace screentest
