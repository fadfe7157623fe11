/*
 * Drives the real game on a headless host, so that tests act through taps, drags and elapsed time.
 * Starting builds the app and turns frames until a gameplay page is up; stopping tears it down and
 * resets the statics, so a stop followed by a start acts as a restart from the saved store. The
 * drag helpers work out pointer positions from the band's current layout, and the day helpers
 * chain them with page waits. Sounds are captured by a recording output and named by comparing
 * samples with the built files.
 */
#include "game/screens/GameplayFixture.h"

#include "game/screens/PacedTurn.h"
#include "game/screens/SlotMove.h"
#include "platform/sound/SoundSystem.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace screentest {

namespace {

/// The built sound files by name ("sfx7"), decoded once.
const std::map<std::string, platform::SoundPtr>& builtSounds() {
    // Filled on the first call and then shared by every test in the process, so the folder is read
    // and decoded a single time.
    static const std::map<std::string, platform::SoundPtr> sounds = [] {
        std::map<std::string, platform::SoundPtr> byName;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(MB_ASSETS_DIR) / "sounds")) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
            byName[entry.path().stem().string()] =
                platform::Sound::decode(bytes.data(), bytes.size());
        }
        return byName;
    }();
    return sounds;
}

/// The name of the built sound file that `sound` was decoded from, or "?".
std::string nameOf(const platform::Sound& sound) {
    // Names come in string order, so if two files decode to the same samples the first name wins,
    // and "sfx10" is tried before "sfx7".
    for (const auto& [name, built] : builtSounds()) {
        if (built->channels() == sound.channels() && built->samples() == sound.samples()) {
            return name;
        }
    }
    return "?";
}

} // namespace

GameplayFixture::GameplayFixture() {
    game::PuzzlePicker::setGeneratorAttempts(2000);
}

GameplayFixture::~GameplayFixture() {
    stop();
}

void GameplayFixture::start() {
    auto sounds = std::make_unique<platform::RecordingSoundOutput>();
    // The raw pointer is taken before ownership moves to the sound system; it is valid only while
    // that output lives.
    _sounds = sounds.get();
    platform::SoundSystem::useOutput(std::move(sounds));
    _game = std::make_unique<game::QVGame>();
    host.stage().addChild(*_game);
    host.resize(1280, 720); // a restarted app hears its first size too
    host.turn();
    // The screen follows the last start-up step after a short delay.
    const auto shownScreen = [this]() -> framework::AbstractScreen* {
        const framework::ScreenManager* manager = _game->screenManager();
        return manager != nullptr ? manager->currentScreen() : nullptr;
    };
    for (int i = 0; i < 50 && shownScreen() == nullptr; ++i) {
        advance(16);
    }
    _screen = dynamic_cast<GameplayScreen*>(shownScreen());
    ASSERT_NE(_screen, nullptr) << "no gameplay screen";
    // Atlases load in slices over frames; the first page follows.
    for (int i = 0; i < 400 && screen().currentPage() == 0; ++i) {
        advance(16);
    }
    ASSERT_NE(screen().currentPage(), 0) << "the screen never entered";
    ASSERT_TRUE(page().isLoaded()) << "no built animation under " << MB_ASSETS_DIR;
    advance(400); // the entry fade
}

// May run twice in a row, as when a test stops the app and the destructor follows: the second call
// finds no game and only repeats the resets.
void GameplayFixture::stop() {
    if (_game) {
        _screen = nullptr;
        host.stage().removeChild(_game.get());
        _game.reset();
    }
    _sounds = nullptr;
    host.loop().resetPointer(); // the next app hears no press or release of this one
    gametest::resetRunningStatics();
    game::PuzzlePicker::setGeneratorAttempts(2000);
}

// Only advance() honours this mode; taps, drags and page waits still turn the host directly. It
// lasts across stop() and start().
void GameplayFixture::runJobsBesideFrames() {
    host.setWaitsForJobs(false);
    _jobsBesideFrames = true;
}

void GameplayFixture::advance(std::int64_t ms) {
    if (!_jobsBesideFrames) {
        host.advance(ms);
        return;
    }
    // The last frame takes the remainder: 40 ms becomes turns of 16, 16 and 8. Zero or less turns
    // no frame.
    for (; ms > 0; ms -= 16) {
        pacedTurn(host, std::min<std::int64_t>(ms, 16));
    }
}

std::int32_t GameplayFixture::shownNumber(const std::string& display) {
    static const char* const places[] = {"units", "tens", "hundreds", "thousands"};
    const std::int32_t digits = page().getCurrentFrame(display);
    EXPECT_GE(digits, 1) << display << " is no digit display on this page";
    std::int32_t number = 0;
    // Reads from the highest place down. With three digits and place frames 2, 1 and 6, the number
    // grows 1, 10, 105. A display frame below 1 skips the loop and gives 0.
    for (std::int32_t place = std::min(digits, 4) - 1; place >= 0; --place) {
        number = number * 10 + page().getCurrentFrame(display + "." + places[place]) - 1;
    }
    return number;
}

void GameplayFixture::tap(double x, double y) {
    host.press(x, y);
    host.advance(32);
    host.release(x, y);
    host.advance(32);
}

void GameplayFixture::quickTap(double x, double y) {
    host.press(x, y);
    host.release(x, y);
    host.advance(32);
}

bool GameplayFixture::waitForPage(std::int32_t page, std::int64_t ms) {
    // Time passes in whole steps of 50 ms, so a limit of 120 can take 150. The check after the
    // loop covers the last step.
    for (std::int64_t waited = 0; waited < ms; waited += 50) {
        if (screen().currentPage() == page && !screen().isSwitchingPage()) {
            return true;
        }
        host.advance(50);
    }
    return screen().currentPage() == page && !screen().isSwitchingPage();
}

void GameplayFixture::viewAllClues() {
    const auto clues = game::PuzzlePicker::results()->ruleSet.size();
    // Starts at 1 because the first clue is already current: four clues need three taps.
    for (std::size_t i = 1; i < clues; ++i) {
        tapArea(315, -340, 300, 205);
    }
}

void GameplayFixture::dragSlot(int from, int to) {
    const platform::Point at = holdSlot(from, to);
    host.release(at.x, at.y);
    host.advance(500); // the marchers settle
}

platform::Point GameplayFixture::slotPoint(int slot) {
    // Positions are relative to the band's home, and starting from 0 means the result never lies
    // right of it.
    double left = 0;
    for (const std::string& path : drag().paths()) {
        left = std::min(left, band().player().getOverridePosition(path)->x);
    }
    // Slot 0 stands at the smallest x; the band's graphic sits at its home.
    return {game::MarchingBand::HOME_X + left + slot * drag().pixelsPerRegion(),
            game::MarchingBand::HOME_Y - 100};
}

platform::Point GameplayFixture::holdSlot(int from, int to) {
    const double spacing = drag().pixelsPerRegion();
    const auto [x, y] = slotPoint(from);
    host.press(x, y);
    host.advance(16);
    const int steps = 8;
    // Moves in eight even steps with a frame after each, so the drag sees a path and not one jump.
    // From slot 0 to 2, each step covers a quarter of the spacing.
    for (int k = 1; k <= steps; ++k) {
        host.move(x + (to - from) * spacing * k / steps, y);
        host.advance(16);
    }
    return {x + (to - from) * spacing, y};
}

void GameplayFixture::resumeRunAt(std::int32_t day, std::int32_t mode) {
    GameData::currentScore.setValue(day);
    GameData::currentMode.setValue(mode);
    GameData::currentMoves.setValue(0);
    game::PuzzlePicker::pickNextPuzzle();
    // The save must come before stop(), which resets the statics; the restarted app has only the
    // store to resume from.
    GameData::save();
    stop();
    start();
}

void GameplayFixture::solve() {
    // The order is read afresh after each drag, and the loop ends when no move is left.
    while (const auto move = SlotMove::next(*drag().order())) {
        dragSlot(move->from, move->to);
    }
}

void GameplayFixture::misplace() {
    // This drag may happen to complete the solution, so the result is checked and the same pair
    // dragged again, then another pair if the order is still solved.
    dragSlot(0, 1);
    if (isSolved()) {
        dragSlot(0, 1);
    }
    if (isSolved()) {
        dragSlot(1, 2);
    }
}

bool GameplayFixture::winTheDay() {
    viewAllClues();
    solve();
    march();
    // The success page has to be seen first: the old day's game page could otherwise satisfy the
    // second wait at once.
    return waitForPage(GameplayScreen::PAGE_SUCCESS, 1000) &&
           waitForPage(GameplayScreen::PAGE_GAME, 6000);
}

void GameplayFixture::marchWrong() {
    viewAllClues();
    misplace();
    march();
}

bool GameplayFixture::retryWithTheWhistle() {
    EXPECT_EQ(GameData::currentWhistles.value(), 1);
    marchWrong();
    return waitForPage(GameplayScreen::PAGE_FAILURE, 1000) &&
           waitForPage(GameplayScreen::PAGE_GAME, 8000);
}

void GameplayFixture::playToGamePage() {
    pressPlay();
    if (GameData::gamesPlayed.value() == 0) {
        ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_TUT));
        for (int step = 0; step < 3; ++step) {
            tap(0, 300);
        }
    }
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME));
}

std::vector<std::string> GameplayFixture::soundsPlayed() const {
    std::vector<std::string> names;
    // Needs a started app, since stop() clears the pointer to the recording.
    for (const auto& start : _sounds->starts()) {
        names.push_back(nameOf(*start.sound));
    }
    return names;
}

long GameplayFixture::timesPlayed(const std::string& name) const {
    const auto names = soundsPlayed();
    return std::count(names.begin(), names.end(), name);
}

} // namespace screentest
