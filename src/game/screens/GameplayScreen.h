#pragma once

#include "framework/screens/screens/KineScreen.h"
#include "game/logic/Element.h"
#include "platform/signals/Signal.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace framework::kine {
class KineClick;
class KinePlayer;
} // namespace framework::kine

namespace game {

class ClueFeed;
class FlagFlap;
class MarchingBand;
class Overlays;
class PuzzlePickJob;
class Tutorial;

/// The game's only screen. The eight root frames of its animation are the
/// pages of the game; beside that page player it draws the background, the
/// marching band and, during the first run's tutorial, the tutorial player,
/// and it owns the title's waving flag, the clue feed and the overlays.
///
/// It runs the game: the title, a run of days in normal or hard mode (with
/// the march rule, success, failure with or without a whistle, the end page
/// and the hard-mode clock), saving the run at every point where it changes.
class GameplayScreen : public framework::KineScreen {
public:
    static constexpr std::int32_t PAGE_TITLE = 1;
    static constexpr std::int32_t PAGE_INFO = 2;
    static constexpr std::int32_t PAGE_TUT = 3;
    static constexpr std::int32_t PAGE_GAME = 4;
    static constexpr std::int32_t PAGE_SUCCESS = 5;
    static constexpr std::int32_t PAGE_FAILURE = 6;
    static constexpr std::int32_t PAGE_END = 7;
    static constexpr std::int32_t PAGE_BLANK = 8;

    static constexpr double screenQuality = 2.25;

    /// `onBack` is the app's back-key signal (the back key or Escape); the
    /// screen listens to it for its whole life.
    explicit GameplayScreen(platform::Signal<>* onBack = nullptr);
    ~GameplayScreen() override;

    void load() override;
    void enterStart(framework::AbstractScreen* oldScreen) override;
    /// The page player goes with the base's exit: what draws on it or
    /// listens for it goes first.
    void exitFinish(framework::AbstractScreen* newScreen) override;
    void onResize() override;
    void update() override;

    /// The one click callback of every button.
    void onClickBtn(const std::string& path);
    /// The back key: a quit confirmation on the title and game pages only.
    void handleBack();

    std::int32_t currentPage() const { return _currentPage; }
    bool isSwitchingPage() const { return _switchingPage; }
    bool isCountingDown() const { return _countingDown; }
    bool showingPopup() const;
    /// The tutorial's step, 0 while none shows.
    std::int32_t tutorialStep() const;
    framework::kine::KinePlayer* pagePlayer() const { return _kinePlayer.get(); }
    framework::kine::KinePlayer* backgroundPlayer() const { return _backgroundKinePlayer.get(); }
    framework::kine::KinePlayer* tutorialPlayer() const;
    /// The page's buttons, and the tutorial's while it shows.
    const framework::kine::KineClick* pageClick() const { return _kineClick.get(); }
    const framework::kine::KineClick* tutorialClick() const;
    MarchingBand* band() const { return _band.get(); }
    ClueFeed* clueFeed() const { return _feed.get(); }

protected:
    void updateKineClicks() override;
    void renderKinePlayers() override;

private:
    // Pages.
    void setPage(std::int32_t page);
    void switchPage(bool fadeIn = true);
    void finishSwitchingPage();
    void setUpTitle(bool withInfo);
    void setUpTutorial();
    void setUpGame();
    void setUpSuccess();
    void setUpFailure();
    void setUpEnd();
    void addArea(const std::string& path, double x, double y, double w, double h,
                 bool disabled = false);
    void addTitleAreas(bool withInfo);
    void setCounters();
    void setMuteIcon(bool force = false);
    void setWhistleDisplay();
    void setModeDisplays();
    void showNewPuzzlePiece();

    // Buttons.
    /// A new run in `mode` (none: back to the title) once the band has faded out.
    void startRun(std::int32_t mode, bool removeAreas = true);
    void openService(bool achievements);
    void toggleMute();
    void tutorialNext(std::int32_t step);

    // The run.
    /// The title, or the game page of a resumed run whose puzzle is there.
    void showFirstPage();
    void showPuzzle(bool firstInRun = false);
    void onMoveMade();
    void walkOn(bool thenTitle);
    void startNextPuzzle();
    void playAgain();
    void resetTitle();
    void march();
    void countDown();
    void failPuzzle();
    void finalFinishPuzzle();
    void getBackUp();
    void restartPuzzle();
    void stopCountdown() { _countingDown = false; }
    void resumeCountdown();
    bool isHard() const;

    // Overlays, tutorial and sign-in.
    void pressQuitButton();
    void testSwitchToHard();
    void switchToHard();
    void startTutorial();
    void endTutorial();
    void requestLogin();
    void onLogin(bool success);

    platform::Signal<>* _onBack;

    std::int32_t _currentPage = 0;
    /// The page shown before the last switch began; 0 for none.
    std::int32_t _previousPage = 0;
    bool _switchingPage = false;
    std::unique_ptr<framework::kine::KinePlayer> _backgroundKinePlayer;
    std::unique_ptr<MarchingBand> _band;
    std::shared_ptr<FlagFlap> _flagFlap;
    std::unique_ptr<ClueFeed> _feed;
    std::unique_ptr<Overlays> _overlays;
    /// The next day's pick, off the frame.
    std::unique_ptr<PuzzlePickJob> _nextPick;
    bool _firstLoad = false;
    bool _hasShownNewPuzzlePiece = false;

    // Run flow.
    int _movesNeeded = 0;
    bool _countingDown = false;
    int _saveTimeCounter = 0;
    std::int32_t _failureReason = 1;
    std::int32_t _lastWhistles = 0;
    std::int32_t _lastMoves = 0;
    std::int32_t _lastMode = 0;
    std::int32_t _lastScore = 0;
    std::int32_t _bestScore = 0;
    std::vector<logic::Element> _lastElementSet;

    // Overlays, tutorial and sign-in.
    bool _hasAskedHard = false;
    std::unique_ptr<Tutorial> _tutorial;
    bool _loginFinished = false;
    bool _isLoggedIn = false;
    bool _waitingForAchievs = false;
    bool _waitingForScores = false;
    bool _waitingForFailed = false;
};

} // namespace game
