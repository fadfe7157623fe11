/*
 * Runs the main game screen as a set of pages on one timeline. setPage records the target page
 * and, unless the pair is a direct switch, fades around switchPage, which jumps the timeline,
 * rebuilds the click areas and calls that page's set-up; clicks come back through onClickBtn. A
 * day loops from march through the success page, the band's walk-off, the next pick and a walk-on
 * back to the game page, while a failure leads through the fall to either a restart or the end
 * page. The run's state lives in GameData and is saved as it changes, so a run can be resumed.
 * enterStart must have built the band, feed and overlays before a page is set, because the set-ups
 * use them unchecked.
 */
#include "game/screens/GameplayScreen.h"

#include "framework/apis/API.h"
#include "framework/audio/Audio.h"
#include "framework/kine/control/KineClick.h"
#include "framework/kine/player/KinePlayer.h"
#include "framework/resize/ResizableStage.h"
#include "framework/screens/ScreenManager.h"
#include "framework/utils/FrameTime.h"
#include "game/QVConfig.h"
#include "game/audio/QVMusic.h"
#include "game/audio/QVSfx.h"
#include "game/audio/Sfx.h"
#include "game/game/FlagFlap.h"
#include "game/game/GameData.h"
#include "game/game/KineDrag.h"
#include "game/game/PuzzlePickJob.h"
#include "game/game/PuzzlePicker.h"
#include "game/screens/ClueFeed.h"
#include "game/screens/MarchingBand.h"
#include "game/screens/Overlays.h"
#include "game/screens/Tutorial.h"
#include "platform/time/Time.h"
#include "platform/trace/Trace.h"
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <cmath>

namespace game {

using framework::Audio;
using framework::apis::API;
using framework::kine::KineClick;
using framework::kine::KinePlayer;
using platform::tween::Ease;
using platform::tween::Tweener;

namespace {

constexpr double FADE_SECONDS = 0.2;
constexpr double TALL_ASPECT = 1.49;
// The constants from here to the failure reasons are timeline frame numbers, passed to gotoAndStop
// on "marchBtn", "whistle1" and "reason". They have to match the frames of those clips in the
// animation data.
constexpr std::int32_t MARCH_BUTTON_MARCHING = 5;
constexpr std::int32_t WHISTLE_NONE = 1;
constexpr std::int32_t WHISTLE_HELD = 2;
constexpr std::int32_t WHISTLE_USED = 3;
constexpr std::int32_t REASON_WRONG_ORDER = 1;
constexpr std::int32_t REASON_OUT_OF_TIME = 2;
constexpr std::int32_t REASON_SAVED_BY_WHISTLE = 3;
/// Moves above this many cost no more hard-mode time.
constexpr std::int32_t MAX_COUNTED_MOVES = 10;
/// Countdown steps between two saves of the clock.
constexpr int SAVE_TIME_STEPS = 60;
/// The day (and best below it) on which a normal run is offered hard mode.
constexpr std::int32_t SWITCH_TO_HARD_DAY = 5;

// Reduces a track to on (1) or off (0), with 0.5 counted as on. A missing track reads as 0, so the
// mute button then shows its muted frame.
int volumeOf(framework::AudioTrack* track) {
    return track != nullptr && track->volume() >= 0.5 ? 1 : 0;
}

void setVolumes(double volume) {
    for (framework::AudioTrack* track : {Audio::music(), Audio::sfx()}) {
        if (track != nullptr) {
            track->setVolume(volume);
        }
    }
}

void playMusic(int id) {
    if (Audio::music() != nullptr) {
        Audio::music()->playLongAudioID(id);
    }
}

/// Direct page switches: no fade between these (previous, next) pages.
bool isDirectSwitch(std::int32_t from, std::int32_t to) {
    using S = GameplayScreen;
    // Pairs are ordered, so each direction needs its own entry: title and info are listed both
    // ways, while game to title is absent and fades. The 0 stands for the state before a first
    // page. Game to game is listed because a resumed day sets its page up twice, and a fade would
    // blink in the middle of play.
    static constexpr std::pair<std::int32_t, std::int32_t> direct[] = {
        {0, S::PAGE_TITLE},
        {0, S::PAGE_GAME},
        {S::PAGE_TITLE, S::PAGE_INFO},
        {S::PAGE_INFO, S::PAGE_TITLE},
        {S::PAGE_TUT, S::PAGE_GAME},
        {S::PAGE_GAME, S::PAGE_GAME},
        {S::PAGE_GAME, S::PAGE_SUCCESS},
        {S::PAGE_SUCCESS, S::PAGE_GAME}};
    return std::find(std::begin(direct), std::end(direct), std::pair{from, to}) != std::end(direct);
}

// Wraps a day count onto frames 1 to 365: day 1 gives 1, day 365 gives 365 and day 366 gives 1
// again. The extra "+ 365" is there because % keeps the sign of a negative operand in C++; day 0
// becomes -1, then 364, then frame 365.
std::int32_t dateFrame(std::int32_t day) {
    return ((day - 1) % 365 + 365) % 365 + 1;
}

} // namespace

// onBack may be null. It is kept as a bare pointer and used again in the destructor, so a signal
// that is passed in has to outlive the screen.
GameplayScreen::GameplayScreen(platform::Signal<>* onBack)
    : KineScreen("gameplayScreen"), _onBack(onBack) {
    shouldLoad = true;
}

GameplayScreen::~GameplayScreen() {
    // The tweens are keyed to this object, write to its layers' alpha and call back into it, so
    // they must stop before the members go. The back listener captures this as well and is removed
    // for the same reason. The background player is still set here only if exitFinish has not
    // already released it.
    Tweener::killTweensOf(this);
    if (_onBack != nullptr) {
        _onBack->remove(platform::ListenerKey(this));
    }
    if (_backgroundKinePlayer) {
        _backgroundKinePlayer->destroy();
    }
}

void GameplayScreen::load() {
    // Each name serves as both folder and file, for example "tutorial/tutorial". The atlases are
    // registered before the base class's load runs.
    for (const char* atlas : {"marchingBand", "background", "tutorial"}) {
        addAtlasToAdd(atlas, std::string(atlas) + "/" + atlas, {"i"}, 1, false);
        addAtlasToLoad(atlas);
    }
    KineScreen::load();
}

bool GameplayScreen::showingPopup() const {
    return _overlays && _overlays->showingPopup;
}

std::int32_t GameplayScreen::tutorialStep() const {
    return _tutorial ? _tutorial->step() : 0;
}

// The player belongs to the tutorial, so the pointer holds only until endTutorial's fade finishes
// or the screen exits. Fetch it again rather than keep it; null means that no tutorial is running.
// The same goes for tutorialClick.
framework::kine::KinePlayer* GameplayScreen::tutorialPlayer() const {
    return _tutorial ? &_tutorial->player() : nullptr;
}

const framework::kine::KineClick* GameplayScreen::tutorialClick() const {
    return _tutorial ? &_tutorial->click() : nullptr;
}

bool GameplayScreen::isHard() const {
    return GameData::currentMode.value() == GameData::MODE_HARD;
}

// ---- Entering ----

void GameplayScreen::enterStart(framework::AbstractScreen* oldScreen) {
    KineScreen::enterStart(oldScreen);
    platform::classic::Stage* stage =
        screenManager != nullptr ? screenManager->display.classicStage : nullptr;
    // Leaving here keeps the band, feed and overlays null and sets no page. The per-frame methods
    // and handleBack test for null, so the screen then stays idle instead of crashing.
    if (stage == nullptr || !_kineClick) {
        platform::Trace::line("GameplayScreen: no stage to take input from");
        return;
    }
    // Clearing comes before loading; the other way round it would wipe the puzzle that load has
    // just restored, and the check for a resumed run below depends on it.
    GameData::clearPuzzle();
    GameData::load();
    setVolumes(GameData::mute.value() == 1 ? 0 : 1);
    _kineClick->defaultOffFrame = 1;
    _kineClick->defaultOverFrame = 1;
    _kineClick->defaultDownFrame = 2;
    PuzzlePicker::cachePuzzles();

    _backgroundKinePlayer =
        std::make_unique<KinePlayer>("background/background.amf", "background", "i");
    _backgroundKinePlayer->resetTimelineOnSwitch = false;
    _backgroundKinePlayer->gotoAndStop(1);
    graphic.addChildAt(_backgroundKinePlayer->graphic(), 0);
    // An earlier onResize returned early because there was no background player, so the crowd and
    // music layers have to be set by hand once it exists.
    onResize();

    _kinePlayer->graphic().filter = std::make_shared<platform::gpu::Filter>();
    _band = std::make_unique<MarchingBand>(*stage);
    // Index 1 places the band directly above the background at index 0 and beneath the layers that
    // were already in graphic.
    graphic.addChildAt(_band->player().graphic(), 1);

    _kinePlayer->resetTimelineOnSwitch = false;
    _kinePlayer->render();
    _flagFlap = std::make_shared<FlagFlap>(screenQuality);
    _kinePlayer->setSwapMesh(_flagFlap, "logo.splitter");

    // The feed gets a function instead of the overlays themselves, as they are built after it.
    // showingPopup looks up _overlays at each call and answers false while it is null.
    _feed = std::make_unique<ClueFeed>(*_kinePlayer, *stage, [this] { return showingPopup(); });
    // The first callback uses _band without a check, so the band must be built before the overlays
    // and outlive them; exitFinish resets them in that order.
    _overlays = std::make_unique<Overlays>(
        *_kinePlayer, *_kineClick, [this](bool on) { _band->setDragEnabled(on); },
        [this] { return _currentPage == PAGE_GAME; });

    playMusic(QVMusic::LOOP);
    _firstLoad = true;
    _nextPick = std::make_unique<PuzzlePickJob>();
    // march saves with currentPuzzle set to null while the mode stays set, so closing the game
    // before the next pick is saved leaves exactly this state.
    if (GameData::currentMode.value() != GameData::MODE_NONE && !GameData::currentPuzzle) {
        // A run left between two days: the screen shows once its pick is there.
        graphic.visible = false;
        _nextPick->whenPicked([this] {
            GameData::save();
            showFirstPage();
        });
    } else {
        showFirstPage();
    }
    if (_onBack != nullptr) {
        _onBack->add(platform::ListenerKey(this), [this] { handleBack(); });
    }
    // Must be cleared before the request: without a login method, requestLogin calls onLogin at
    // once, and that sets the flag to true.
    _loginFinished = false;
    requestLogin();
}

void GameplayScreen::showFirstPage() {
    // With no run in progress, a fresh puzzle is picked and the band simply stands behind the
    // title. Otherwise the stored puzzle continues: the game page is set up at once, so a hard
    // clock already runs, and walkOn sets the same page again when the band arrives.
    if (GameData::currentMode.value() == GameData::MODE_NONE) {
        PuzzlePicker::pickNextPuzzle();
        showPuzzle(true);
        setPage(PAGE_TITLE);
    } else {
        _countingDown = false;
        PuzzlePicker::continuePuzzle();
        showPuzzle(true);
        setPage(PAGE_GAME);
        walkOn(false);
    }
    graphic.visible = true;
    for (platform::gpu::DisplayObject* layer :
         {static_cast<platform::gpu::DisplayObject*>(&_backgroundKinePlayer->graphic()),
          static_cast<platform::gpu::DisplayObject*>(&_band->player().graphic()),
          static_cast<platform::gpu::DisplayObject*>(&_kinePlayer->graphic())}) {
        // All three layers fade in together from 0. When the page before was 0, setPage switched
        // directly and started no fade of its own on the main player's alpha that could compete
        // with this one.
        layer->alpha = 0;
        Tweener::to(this, {layer->alpha, 1, FADE_SECONDS});
    }
}

void GameplayScreen::exitFinish(framework::AbstractScreen* newScreen) {
    // Tweens stop first because their callbacks reach _overlays and _kineClick. The feed and
    // overlays were handed the base class's player and click handler, so they are released before
    // the base class's own exit.
    Tweener::killTweensOf(this);
    _nextPick.reset();
    _feed.reset();
    _overlays.reset();
    _tutorial.reset();
    _band.reset();
    if (_backgroundKinePlayer) {
        _backgroundKinePlayer->destroy();
        _backgroundKinePlayer.reset();
    }
    KineScreen::exitFinish(newScreen);
}

void GameplayScreen::onResize() {
    KineScreen::onResize();
    if (!_backgroundKinePlayer) {
        return;
    }
    const auto& area = framework::ResizableStage::stageArea;
    // The side layers appear only on screens narrower than the limit: 1280 by 960 gives 1.33 and
    // shows them, 1920 by 1080 gives 1.78 and hides them. The height test keeps a stage without a
    // size from being divided by zero.
    const bool tall = area.height > 0 && area.width / area.height < TALL_ASPECT;
    _backgroundKinePlayer->setVisible(tall, "crowd");
    _backgroundKinePlayer->setVisible(tall, "music");
}

void GameplayScreen::update() {
    KineScreen::update();
    if (_flagFlap) {
        _flagFlap->update();
    }
    if (_band && _band->drag() != nullptr) {
        _band->drag()->update();
    }
    // When isRunning is false, the clue feed and the hard-mode clock stand still, while the flag
    // and a drag under way go on updating.
    if (isRunning && _kinePlayer && _feed) {
        _feed->step();
        if (_countingDown) {
            countDown();
        }
    }
}

void GameplayScreen::updateKineClicks() {
    KineScreen::updateKineClicks();
    // The tutorial has its own KineClick, which the base class does not know of, so it is updated
    // here alongside the screen's.
    if (_tutorial) {
        _tutorial->update();
    }
}

void GameplayScreen::renderKinePlayers() {
    KineScreen::renderKinePlayers();
    if (_band) {
        _band->render();
    }
    if (_backgroundKinePlayer) {
        _backgroundKinePlayer->render();
    }
    if (_tutorial) {
        _tutorial->render();
    }
}

// ---- Pages ----

void GameplayScreen::setPage(std::int32_t page) {
    const std::int32_t previous = _currentPage;
    _previousPage = previous;
    // _currentPage names the target as soon as a switch is asked for, although the timeline still
    // shows the old page until the fade-out ends. Code that must not act in between checks
    // _switchingPage.
    _currentPage = page;
    if (page != PAGE_GAME) {
        // Only the game page takes drags: one under way ends uncounted.
        _band->setDragEnabled(false);
    }
    // The blank page has started a half-second music fade. Stopping the track here ends it before
    // the next page's set-up starts its own music.
    if (previous == PAGE_BLANK && Audio::music() != nullptr) {
        Audio::music()->stopLongAudio();
    }
    // A direct switch is complete when setPage returns and never touches _switchingPage.
    if (isDirectSwitch(previous, page)) {
        switchPage(false);
        return;
    }
    // onClickBtn and handleBack ignore input while this is set. From title to game that lasts 0.2
    // seconds out and 0.2 in, until finishSwitchingPage clears it.
    _switchingPage = true;
    Tweener::to(this, {_kinePlayer->graphic().alpha, 0, FADE_SECONDS},
                [this] { switchPage(true); });
}

void GameplayScreen::switchPage(bool fadeIn) {
    // A page set up again (a resumed day's game page once its band has walked
    // on) keeps the overlay the player opened on it; a new page closes it.
    const bool samePage = _previousPage == _currentPage;
    // Old areas go first, so that clicks can't reach buttons of the page being left, and the
    // timeline jumps before the set-up below, which addresses clips of the new page.
    _kineClick->removeAllAreas();
    _kinePlayer->gotoAndStop(_currentPage);
    if (!samePage) {
        _overlays->hideAll();
    }
    if (fadeIn) {
        Tweener::to(this, {_kinePlayer->graphic().alpha, 1, FADE_SECONDS},
                    [this] { finishSwitchingPage(); });
    }
    switch (_currentPage) {
    case PAGE_TITLE:
        setUpTitle(false);
        break;
    case PAGE_INFO:
        setUpTitle(true);
        break;
    case PAGE_TUT:
        setUpTutorial();
        break;
    case PAGE_GAME:
        setUpGame();
        break;
    case PAGE_SUCCESS:
        setUpSuccess();
        break;
    case PAGE_FAILURE:
        setUpFailure();
        break;
    case PAGE_END:
        setUpEnd();
        break;
    // An empty page between runs: it registers no areas and lets the music die away while the band
    // fades out. The band's callback then brings on the next puzzle, and walkOn sets the following
    // page.
    case PAGE_BLANK:
        if (Audio::music() != nullptr) {
            Audio::music()->fadeLongAudio(0, 0.5);
        }
        break;
    default:
        break;
    }
    // Has to come after the set-up, which has just registered the overlay's buttons again as
    // disabled; without this, an overlay left open would no longer respond.
    if (samePage) {
        _overlays->retakeInput();
    }
}

void GameplayScreen::finishSwitchingPage() {
    _switchingPage = false;
    // onLogin leaves a failed sign-in here when it arrives in mid-fade. The note is dropped if the
    // page now shown is not one of these three, so it can't surface later during play.
    if (_waitingForFailed &&
        (_currentPage == PAGE_TITLE || _currentPage == PAGE_INFO || _currentPage == PAGE_END)) {
        _overlays->showPopup(Overlays::POPUP_SIGN_IN_FAILED);
    }
    _waitingForFailed = false;
}

// The path doubles as the key that onClickBtn branches on, so a new button needs a matching branch
// there. x and y give the corner and w and h the size: the popup's -640, -640, 1280, 1280 covers
// -640 to 640 both ways. Overlay buttons are registered as disabled, so they take no clicks while
// their overlay is hidden.
void GameplayScreen::addArea(const std::string& path, double x, double y, double w, double h,
                             bool disabled) {
    _kineClick->addArea(
        path, [this](const std::string& clicked) { onClickBtn(clicked); }, x, y, w, h);
    if (disabled) {
        _kineClick->setEnabled(path, false);
    }
}

void GameplayScreen::setMuteIcon(bool force) {
    // Reads the actual track volume, not the saved mute value, so volumes have to be set before
    // the icon is refreshed.
    const bool muted = volumeOf(Audio::music()) == 0;
    _kinePlayer->gotoAndStop(muted ? 2 : 1, "muteBtn.icon", force);
}

void GameplayScreen::addTitleAreas(bool withInfo) {
    // Hard mode stays locked until one run has been finished. The locked and open buttons share
    // one rectangle, and just one of them is visible and registered at a time.
    const bool locked = GameData::gamesPlayed.value() == 0;
    _kinePlayer->setVisible(!locked, "hardBtn");
    _kinePlayer->setVisible(locked, "hardLockedBtn");
    addArea("scoreBtn", -630, 250, 100, 100);
    addArea("achievBtn", -520, 250, 100, 100);
    addArea("playBtn", -310, 250, 315, 100);
    addArea(locked ? "hardLockedBtn" : "hardBtn", 5, 250, 315, 100);
    addArea("muteBtn", 420, 250, 100, 100);
    addArea("infoBtn", 530, 250, 100, 100);
    if (!withInfo) {
        addArea("quitGameConfirm.noBtn", -230, 30, 200, 105, true);
        addArea("quitGameConfirm.yesBtn", 30, 30, 200, 105, true);
    }
    addArea("popup.okBtn", -640, -640, 1280, 1280, true);
    if (withInfo) {
        addArea("infoBox.pelmSiteBtn", -580, -165, 260, 70);
        addArea("infoBox.musicCreditBtn", -580, 135, 260, 70);
        addArea("infoBox.tindaloBtn", -75, -275, 175, 110);
        addArea("infoBox.morrowickBtn", -75, -150, 175, 110);
        addArea("infoBox.palbreyBtn", -75, -20, 175, 110);
        addArea("infoBox.oxlendBtn", -75, 110, 175, 110);
    }
}

void GameplayScreen::setUpTitle(bool withInfo) {
    // The info page leaves the music as it is; the plain title asks for the loop, since it can
    // also follow the silent blank page.
    if (!withInfo) {
        playMusic(QVMusic::LOOP);
    }
    _kinePlayer->gotoAndStop(Overlays::POPUP_HARD_LOCKED, "popup");
    addTitleAreas(withInfo);
    setMuteIcon();
    const std::int32_t best = GameData::bestScore.value();
    const std::int32_t bestHard = GameData::bestScoreHard.value();
    _kinePlayer->setNumber(best, "normalBest.best");
    _kinePlayer->setNumber(bestHard, "hardBest.best");
    // A best score of 0 means that no record exists yet, so the whole label is hidden instead of
    // showing 0.
    _kinePlayer->setVisible(best != 0, "normalBest");
    _kinePlayer->setVisible(bestHard != 0, "hardBest");
    if (withInfo) {
        _kinePlayer->gotoAndStop(QVConfig::API_FRAME, "infoBox");
    } else {
        _kinePlayer->setSwapMesh(_flagFlap, "logo.splitter");
    }
}

void GameplayScreen::setModeDisplays() {
    const bool hard = isHard();
    _kinePlayer->setVisible(hard, "time");
    _kinePlayer->setVisible(!hard, "bonus");
    _kinePlayer->setVisible(!hard, "bonusText");
}

void GameplayScreen::setWhistleDisplay() {
    _kinePlayer->gotoAndStop(GameData::currentWhistles.value() > 0 ? WHISTLE_HELD : WHISTLE_NONE,
                             "whistle1");
}

void GameplayScreen::setCounters() {
    const std::int32_t day = GameData::currentScore.value();
    _kinePlayer->setNumber(day, "days");
    _kinePlayer->setNumber(isHard() ? GameData::bestScoreHard.value() : GameData::bestScore.value(),
                           "best");
    _kinePlayer->setNumber(GameData::currentMoves.value(), "moves");
    // The move limit for earning a whistle, taken from the band when the puzzle was shown.
    // showPuzzle must therefore have run before this.
    _kinePlayer->setNumber(_movesNeeded, "bonus");
    // The clock is kept in milliseconds and shown in seconds rounded up: 59001 shows 60 and 1
    // shows 1, so 0 appears only when no time is left.
    _kinePlayer->setNumber(
        static_cast<std::int32_t>(std::ceil(GameData::currentTime.value() / 1000.0)), "time");
    _kinePlayer->gotoAndStop(dateFrame(day), "date");
}

void GameplayScreen::setUpTutorial() {
    setModeDisplays();
    setWhistleDisplay();
    _feed->clearMarks();
    _feed->setPosts(PuzzlePicker::results());
    setCounters();
    for (const char* path :
         {"menuGameBtn", "marchBtn", "arrowLeftBtn", "arrowRightBtn", "extraStep"}) {
        _kinePlayer->gotoAndStop(1, path);
    }
    _kinePlayer->setVisible(false, "extraStep");
    _band->setDragEnabled(false);
    // Replaces a tutorial left from before with a new one. Its own buttons reach onClickBtn
    // through the callback passed in startTutorial, so only the two clue arrows are registered on
    // this screen's click handler.
    startTutorial();
    addArea("arrowLeftBtn", -615, -310, 300, 205);
    addArea("arrowRightBtn", 315, -310, 300, 205);
}

void GameplayScreen::showNewPuzzlePiece() {
    // An added animal takes precedence over an added clue, and 0 means that neither is new. The
    // notice plays once a day: the flag stays set until the success or end page clears it, so a
    // second set-up of the same day, as after a whistle restart, hides the clip.
    const std::int32_t kind = PuzzlePicker::addedAnimal() ? 1 : PuzzlePicker::addedClue() ? 2 : 0;
    if (kind > 0 && !_hasShownNewPuzzlePiece) {
        _hasShownNewPuzzlePiece = true;
        _kinePlayer->setLooping(KinePlayer::LOOPING_NONE, "extraStep");
        _kinePlayer->gotoAndPlay(1, "extraStep", true);
        _kinePlayer->gotoAndStop(kind, "extraStep.added");
        _kinePlayer->setVisible(true, "extraStep");
    } else {
        _kinePlayer->gotoAndStop(1, "extraStep");
        _kinePlayer->setVisible(false, "extraStep");
    }
}

void GameplayScreen::setUpGame() {
    playMusic(QVMusic::LOOP);
    if (!showingPopup()) {
        resumeCountdown(); // a kept overlay keeps the clock paused
    }
    showNewPuzzlePiece();
    setModeDisplays();
    _kinePlayer->setVisible(!isHard(), "whistle1");
    setWhistleDisplay();
    _feed->clearMarks();
    _feed->setPosts(PuzzlePicker::results());
    setCounters();
    addArea("menuGameBtn", -630, 220, 130, 130);
    addArea("whistleBtn", 170, 220, 130, 130);
    addArea("marchBtn", 310, 220, 310, 130);
    addArea("arrowLeftBtn", -615, -340, 300, 205);
    addArea("arrowRightBtn", 315, -340, 300, 205);
    addArea("allClues.okBtn", -640, -640, 1280, 1280, true);
    addArea("quitToTitleConfirm.noBtn", -230, 30, 200, 105, true);
    addArea("quitToTitleConfirm.yesBtn", 30, 30, 200, 105, true);
    addArea("switchToHard.tryHard", -310, 0, 620, 130, true);
    addArea("switchToHard.okForNow", -310, 165, 620, 130, true);
    _band->setDragEnabled(true);
    // Runs before _firstLoad is updated, on purpose. On a resumed run the first set-up comes from
    // page 0 and keeps _firstLoad true; the second, after the walk-on, still sees true here and
    // then clears it. The hard-mode offer therefore can't appear until a later set-up, such as the
    // next day's.
    testSwitchToHard();
    // The game page that the screen opens on is set up again when its band
    // has walked on; both set-ups are that first game page.
    _firstLoad = _previousPage == 0;
}

void GameplayScreen::setUpSuccess() {
    Sfx::play(QVSfx::CHEER);
    _hasShownNewPuzzlePiece = false;
    _band->setDragEnabled(false);
    setModeDisplays();
    _kinePlayer->gotoAndStop(1, "menuGameBtn", true);
    _kinePlayer->gotoAndStop(MARCH_BUTTON_MARCHING, "marchBtn", true);
    const bool hard = isHard();
    // march has already overwritten currentWhistles, so _lastWhistles tells whether one was held.
    // The old whistle is played out and cleared at frame 48. If a new one was earned, its own clip
    // puts it on display at frame 54.
    if (!hard && _lastWhistles > 0) {
        _kinePlayer->gotoAndStop(WHISTLE_USED, "whistle1");
        _kinePlayer->setLooping(KinePlayer::LOOPING_NONE, "whistle1.inner");
        _kinePlayer->gotoAndPlay(1, "whistle1.inner", true);
        _kinePlayer->addFrameListener(
            [this](const std::string&) { _kinePlayer->gotoAndStop(WHISTLE_NONE, "whistle1"); }, 48,
            "whistle1.inner");
    }
    if (!hard && GameData::currentWhistles.value() == 1) {
        _kinePlayer->setVisible(true, "bonusWhistle");
        _kinePlayer->gotoAndStop(1, "bonusWhistle");
        _kinePlayer->setLooping(KinePlayer::LOOPING_NONE, "bonusWhistle.inner");
        _kinePlayer->gotoAndPlay(1, "bonusWhistle.inner", true);
        _kinePlayer->addFrameListener(
            [this](const std::string&) {
                Sfx::play(QVSfx::BONUS_EARNED);
                setWhistleDisplay();
            },
            54, "bonusWhistle.inner");
    } else {
        _kinePlayer->setVisible(false, "bonusWhistle");
    }
    _kinePlayer->setVisible(hard, "timeBonus");
    _kinePlayer->setLooping(KinePlayer::LOOPING_NONE, "timeBonus");
    if (hard) {
        // The net gain in seconds, matching what march has already added to the clock: 4 moves
        // show plusTime less 4. The visible clock keeps its old figure until frame 6 of the bonus
        // clip.
        _kinePlayer->setNumber(QVConfig::plusTime.value() - _lastMoves, "timeBonus.time");
        _kinePlayer->addFrameListener(
            [this](const std::string&) {
                _kinePlayer->setNumber(
                    static_cast<std::int32_t>(std::ceil(GameData::currentTime.value() / 1000.0)),
                    "time");
            },
            6, "timeBonus");
    }
    // The day's loop continues from this callback: once the band is off, the next puzzle is
    // fetched and walks on.
    _band->walkOff([this] { startNextPuzzle(); });
}

void GameplayScreen::setUpFailure() {
    _band->setDragEnabled(false);
    _kinePlayer->setVisible(false, "time");
    // _failureReason and the results of failPuzzle must be set before the page switch; march and
    // countDown both do so.
    _kinePlayer->gotoAndStop(_failureReason, "reason");
    _kinePlayer->gotoAndStop(1, "menuGameBtn", true);
    _kinePlayer->gotoAndStop(MARCH_BUTTON_MARCHING, "marchBtn", true);
    _band->fallDown([this] { getBackUp(); });
}

void GameplayScreen::setUpEnd() {
    _hasShownNewPuzzlePiece = false;
    playMusic(QVMusic::MENU);
    // _bestScore is the record from before this run, so beating it gives a ratio above 1. With a
    // best of 10, a score of 6 rates 4, 8 rates 3, 10 rates 2 and 11 rates 1. With a best of 0 the
    // floating-point division gives infinity, or NaN for a score of 0, and both fall through to 1.
    const double ratio = static_cast<double>(_lastScore) / _bestScore;
    const std::int32_t rating = ratio < 0.7 ? 4 : ratio < 0.9 ? 3 : ratio <= 1 ? 2 : 1;
    _kinePlayer->gotoAndStop(rating, "rating");
    _kinePlayer->setNumber(_lastScore, "days");
    _kinePlayer->setNumber(_bestScore, "best");
    _kinePlayer->gotoAndStop(Overlays::POPUP_HARD_LOCKED, "popup");
    // currentMode was reset to none when the run was closed, so the mode has to come from
    // _lastMode. The switch button then offers the other mode.
    const bool wasHard = _lastMode == GameData::MODE_HARD;
    _kinePlayer->setVisible(!wasHard, "hardSwitchBtn");
    _kinePlayer->setVisible(wasHard, "playSwitchBtn");
    _kinePlayer->gotoAndStop(wasHard ? 2 : 1, "easyHard");
    setMuteIcon();
    addArea("scoreBtn", -630, 250, 100, 100);
    addArea("achievBtn", -520, 250, 100, 100);
    addArea(wasHard ? "playSwitchBtn" : "hardSwitchBtn", -400, 250, 250, 100);
    addArea("playAgainBtn", -110, 250, 520, 100);
    addArea("muteBtn", 420, 250, 100, 100);
    addArea("menuBtn", 530, 250, 100, 100);
    addArea("popup.okBtn", -640, -640, 1280, 1280, true);
    addArea("arrowLeftBtn", -670, -340, 300, 100);
    addArea("arrowRightBtn", 370, -340, 300, 100);
    // The board shows the failed puzzle with the player's final order. The picker still holds that
    // puzzle, as no new pick is made until a button here starts one.
    _feed->showWithMarks(PuzzlePicker::results(), _lastElementSet,
                         _band->drag() != nullptr ? _band->drag()->order() : nullptr);
    _kinePlayer->gotoAndStop(dateFrame(_lastScore), "date");
}

// ---- Buttons ----

void GameplayScreen::onClickBtn(const std::string& path) {
    // Clicks during a fade are dropped without a sound, since the areas of the old page may still
    // be registered.
    if (_switchingPage) {
        return;
    }
    const bool wasHard = _lastMode == GameData::MODE_HARD;
    if (path == "infoBtn") {
        setPage(_currentPage == PAGE_INFO ? PAGE_TITLE : PAGE_INFO);
    } else if (path == "hardLockedBtn") {
        _overlays->showPopup(Overlays::POPUP_HARD_LOCKED);
    } else if (path == "hardBtn") {
        startRun(GameData::MODE_HARD, false); // the blank page's switch removes the areas
    } else if (path == "playBtn") {
        GameData::currentMode.setValue(GameData::MODE_NORMAL);
        GameData::save();
        // The very first game goes through the tutorial, which leads on to the game page itself.
        setPage(GameData::gamesPlayed.value() == 0 ? PAGE_TUT : PAGE_GAME);
    } else if (path == "scoreBtn") {
        openService(false);
    } else if (path == "achievBtn") {
        openService(true);
    } else if (path == "muteBtn") {
        toggleMute();
    } else if (path == "popup.okBtn") {
        _overlays->hidePopup();
        // Closing the popup also cancels the pending request, so a sign-in that succeeds later
        // doesn't open the scores or achievements unasked.
        _waitingForScores = false;
        _waitingForAchievs = false;
    } else if (path == "infoBox.pelmSiteBtn") {
        QVConfig::gotoWebsite(QVConfig::MAKER_SITE_LINK);
    } else if (path == "infoBox.musicCreditBtn") {
        QVConfig::gotoWebsite(QVConfig::MUSIC_CREDIT_LINK);
    } else if (path == "infoBox.tindaloBtn") {
        QVConfig::gotoStore(QVConfig::TINDALO_LINK);
    } else if (path == "infoBox.morrowickBtn") {
        QVConfig::gotoStore(QVConfig::MORROWICK_LINK);
    } else if (path == "infoBox.palbreyBtn") {
        QVConfig::gotoStore(QVConfig::PALBREY_LINK);
    } else if (path == "infoBox.oxlendBtn") {
        QVConfig::gotoStore(QVConfig::OXLEND_LINK);
    } else if (path == "quitGameConfirm.noBtn") {
        _overlays->hideQuitGame();
    } else if (path == "quitGameConfirm.yesBtn") {
        QVConfig::quitApp();
    } else if (path == "arrowLeftBtn") {
        _feed->previous();
    } else if (path == "arrowRightBtn") {
        _feed->next();
    } else if (path == "tutNext1Btn") {
        tutorialNext(1);
    } else if (path == "tutNext2Btn") {
        tutorialNext(2);
    } else if (path == "tutPlayBtn") {
        if (_tutorial && _tutorial->step() == Tutorial::LAST_STEP) {
            endTutorial();
        }
    } else if (path == "menuGameBtn") {
        pressQuitButton();
    } else if (path == "whistleBtn") {
        if (GameData::currentWhistles.value() <= 0) {
            return; // nothing to blow: not even the click
        }
        _overlays->showBeforeMarchReminder(Overlays::REMINDER_WHISTLE);
    } else if (path == "marchBtn") {
        march();
    } else if (path == "allClues.okBtn") {
        _overlays->hideBeforeMarchReminder();
        // march stopped the clock before raising the reminder; without this call a hard run would
        // go on untimed.
        resumeCountdown();
    } else if (path == "switchToHard.tryHard") {
        switchToHard();
    } else if (path == "switchToHard.okForNow") {
        _overlays->hideHardUnlock();
    } else if (path == "quitToTitleConfirm.noBtn") {
        _overlays->hideQuitToTitle();
        resumeCountdown();
    } else if (path == "quitToTitleConfirm.yesBtn") {
        // The order matters: finalFinishPuzzle reads _lastMode and may fall back on the picker's
        // current puzzle, so the mode is noted first and the new pick comes last.
        _lastMode = GameData::currentMode.value();
        finalFinishPuzzle();
        PuzzlePicker::pickNextPuzzle();
        setPage(PAGE_BLANK);
        // Cleared at once because hideAll runs only when the fade-out has ended, and until then
        // the feed would still see an open popup.
        _overlays->showingPopup = false;
        _band->fadeOut([this] { resetTitle(); });
    } else if (path == "playAgainBtn") {
        startRun(wasHard ? GameData::MODE_HARD : GameData::MODE_NORMAL);
    } else if (path == "hardSwitchBtn") {
        startRun(GameData::MODE_HARD);
    } else if (path == "playSwitchBtn") {
        startRun(GameData::MODE_NORMAL);
    } else if (path == "menuBtn") {
        startRun(GameData::MODE_NONE);
    }
    Sfx::play(QVSfx::MENU_CLICK);
}

// Starts a run from nothing in the given mode, or returns to the title for MODE_NONE. The new
// puzzle is picked and saved before the blank page covers the change, and the band's fade-out
// callback then shows it. With removeAreas false, the old areas stay until the blank page's switch
// removes them, while _switchingPage blocks their clicks.
void GameplayScreen::startRun(std::int32_t mode, bool removeAreas) {
    if (removeAreas) {
        _kineClick->removeAllAreas();
    }
    GameData::clearPuzzle();
    GameData::currentTime.setValue(QVConfig::startTime.value());
    GameData::currentMode.setValue(mode);
    PuzzlePicker::resetLevel();
    PuzzlePicker::pickNextPuzzle();
    GameData::save();
    setPage(PAGE_BLANK);
    if (mode == GameData::MODE_NONE) {
        _band->fadeOut([this] { resetTitle(); });
    } else {
        _band->fadeOut([this] { playAgain(); });
    }
}

void GameplayScreen::openService(bool achievements) {
    if (achievements && API::achievements) {
        API::achievements->showAchievements();
        return;
    }
    if (!achievements && API::highscores) {
        API::highscores->showHighscores(_lastMode == GameData::MODE_HARD ? QVConfig::HISCORE_HARD
                                                                         : QVConfig::HISCORE_NORM);
        return;
    }
    _overlays->showPopup(Overlays::POPUP_SIGNING_IN);
    (achievements ? _waitingForAchievs : _waitingForScores) = true;
    if (_loginFinished) {
        _loginFinished = false;
        requestLogin();
    }
}

void GameplayScreen::toggleMute() {
    const bool muted = volumeOf(Audio::music()) == 0;
    GameData::mute.setValue(muted ? 0 : 1);
    GameData::save();
    setVolumes(muted ? 1 : 0);
    setMuteIcon(true);
}

// ---- The run ----

void GameplayScreen::showPuzzle(bool firstInRun) {
    const auto& puzzle = PuzzlePicker::results();
    if (!puzzle || !PuzzlePicker::order()) {
        platform::Trace::line("showPuzzle: the picker has no puzzle");
        return;
    }
    _feed->drawLooks(puzzle->ruleSet.size());
    // The band must show the puzzle first, since the drag and the move count read below belong to
    // it. On a run's first puzzle the caller decides about the walk-on, because only it knows
    // whether the title or the game page follows.
    _band->show(puzzle, PuzzlePicker::order(), firstInRun);
    _band->drag()->onMoveMade.add(platform::ListenerKey(this), [this] { onMoveMade(); });
    _movesNeeded = _band->movesNeeded();
    if (!firstInRun) {
        walkOn(false);
    }
}

void GameplayScreen::onMoveMade() {
    GameData::currentMoves.setValue(GameData::currentMoves.value() + 1);
    _kinePlayer->setNumber(GameData::currentMoves.value(), "moves");
    // Order and move count are saved after each move, so a resumed day continues with the same
    // line-up and the same count.
    GameData::currentOrder = _band->drag()->order();
    std::string text;
    for (const std::int32_t id : *GameData::currentOrder) {
        text += std::to_string(id) + ",";
    }
    platform::Trace::line("onMoveMade " + text);
    GameData::save();
}

void GameplayScreen::walkOn(bool thenTitle) {
    _band->walkOn([this, thenTitle] {
        // A resumed run can fail while its band walks on (the hard clock
        // already runs): the failure sequence owns the pages from then on.
        if (_currentPage == PAGE_FAILURE || _currentPage == PAGE_END) {
            return;
        }
        setPage(thenTitle ? PAGE_TITLE : PAGE_GAME);
    });
}

void GameplayScreen::startNextPuzzle() {
    // The band stays off-stage until the pick started at the march is there.
    _nextPick->whenPicked([this] {
        // Until this save, the stored run has no puzzle, the state that enterStart recovers from
        // by waiting for a pick.
        GameData::save();
        showPuzzle(false);
    });
}

void GameplayScreen::playAgain() {
    showPuzzle(true);
    walkOn(false);
}

void GameplayScreen::resetTitle() {
    showPuzzle(true);
    walkOn(true);
}

void GameplayScreen::resumeCountdown() {
    if (isHard()) {
        _countingDown = true;
    }
}

void GameplayScreen::march() {
    // The clock stops for the whole check. The reminders restart it when their OK button is
    // pressed, and the next game page restarts it after a success or a whistle rescue.
    stopCountdown();
    KineDrag* drag = _band->drag();
    // The reminders come before the solution test, so a line-up that is already right still isn't
    // accepted with unseen clues or without a move. Neither reminder costs the player anything.
    if (!_feed->allViewed()) {
        _overlays->showBeforeMarchReminder(Overlays::REMINDER_CLUES);
    } else if (GameData::currentMoves.value() == 0) {
        _overlays->showBeforeMarchReminder(Overlays::REMINDER_MOVES);
    } else if (drag != nullptr && drag->isSolved()) {
        const std::int32_t moves = GameData::currentMoves.value();
        const bool hard = isHard();
        _lastMoves = std::min(moves, MAX_COUNTED_MOVES);
        if (hard) {
            // Each move costs a second of the bonus, up to MAX_COUNTED_MOVES: 4 moves add plusTime
            // less 4 seconds, and 14 moves add plusTime less 10.
            GameData::currentTime.setValue(GameData::currentTime.value() +
                                           QVConfig::plusTime.value() * 1000 - _lastMoves * 1000);
        }
        // Noted before the next line replaces it. A whistle doesn't carry over: with a limit of 3,
        // solving in 3 moves leaves one and solving in 4 leaves none, even if one was held before.
        _lastWhistles = GameData::currentWhistles.value();
        GameData::currentWhistles.setValue(!hard && moves <= _movesNeeded ? 1 : 0);
        GameData::currentMoves.setValue(0);
        GameData::currentScore.setValue(GameData::currentScore.value() + 1);
        QVConfig::updateAchievements(GameData::currentScore.value(), hard);
        GameData::currentPuzzle = nullptr;
        GameData::currentOrder = nullptr;
        GameData::save();
        // Picking starts now, so it can run while the success page plays; startNextPuzzle waits
        // for the result if the band is off first.
        _nextPick->start();
        setPage(PAGE_SUCCESS);
    } else {
        _failureReason = REASON_WRONG_ORDER;
        failPuzzle();
        setPage(PAGE_FAILURE);
    }
}

void GameplayScreen::countDown() {
    // At least 1 ms is taken per step, so the clock moves even when the frame time rounds to 0.
    // Reaching exactly 0 doesn't end the run: with 16 left and a 16 ms step, 0 is shown and the
    // next step fails it.
    const std::int32_t left =
        GameData::currentTime.value() - std::max(framework::FrameTime::timeDiffInt(), 1);
    if (left < 0) {
        // Stops further steps, so that the next update can't fail the same run again.
        _countingDown = false;
        GameData::currentTime.setValue(0);
        _kinePlayer->setNumber(0, "time");
        _failureReason = REASON_OUT_OF_TIME;
        failPuzzle();
        setPage(PAGE_FAILURE);
        return;
    }
    GameData::currentTime.setValue(left);
    _kinePlayer->setNumber(static_cast<std::int32_t>(std::ceil(left / 1000.0)), "time");
    // Saving every step would be wasteful, so at most 59 steps of countdown are missing from the
    // stored clock if the game closes.
    if (++_saveTimeCounter >= SAVE_TIME_STEPS) {
        _saveTimeCounter = 0;
        GameData::save();
    }
}

void GameplayScreen::failPuzzle() {
    _lastMode = GameData::currentMode.value();
    _lastWhistles = GameData::currentWhistles.value();
    // The outcome is settled and saved here, before the band falls, so closing the game during the
    // animation can't undo it. Without a whistle the run is closed; with one, the whistle is spent
    // and the puzzle, order and moves stay. getBackUp later reads _lastWhistles to tell the two
    // apart.
    if (_lastWhistles <= 0) {
        // The timer's function captures nothing from the screen and checks the track itself, so it
        // may fire after the screen has gone.
        platform::Time::setTimeout(1000, [] {
            if (Audio::music() != nullptr) {
                Audio::music()->fadeLongAudio(0, 1);
            }
        });
        finalFinishPuzzle();
    } else {
        GameData::currentWhistles.setValue(0);
        GameData::save();
    }
}

// Needs _lastMode to be set, and copies what the end page shows, because the mode and puzzle are
// cleared below. _bestScore is read before the record is raised, so the end page can compare the
// run with the old one.
void GameplayScreen::finalFinishPuzzle() {
    const bool hard = _lastMode == GameData::MODE_HARD;
    _lastScore = GameData::currentScore.value();
    _bestScore = hard ? GameData::bestScoreHard.value() : GameData::bestScore.value();
    const auto& puzzle =
        GameData::currentPuzzle ? GameData::currentPuzzle : PuzzlePicker::results();
    _lastElementSet = puzzle ? puzzle->elementSet : std::vector<logic::Element>{};
    GameData::gamesPlayed.setValue(GameData::gamesPlayed.value() + 1);
    // Only a strictly higher score counts: equalling the record neither submits nor stores
    // anything.
    if (_lastScore > _bestScore) {
        if (API::highscores) {
            API::highscores->submitHighscore(_lastScore, hard ? QVConfig::HISCORE_HARD
                                                              : QVConfig::HISCORE_NORM);
        }
        (hard ? GameData::bestScoreHard : GameData::bestScore).setValue(_lastScore);
    }
    // Mode none in the saved data is what makes the next entry open on the title and not resume
    // this run.
    GameData::currentMode.setValue(GameData::MODE_NONE);
    GameData::clearPuzzle();
    GameData::save();
}

void GameplayScreen::getBackUp() {
    if (_lastWhistles <= 0) {
        setPage(PAGE_END);
        return;
    }
    _kinePlayer->gotoAndStop(REASON_SAVED_BY_WHISTLE, "reason");
    Sfx::play(QVSfx::WHISTLE);
    // failPuzzle has already set the count to 0, so this shows the empty whistle.
    setWhistleDisplay();
    _band->getUp([this] { restartPuzzle(); });
}

void GameplayScreen::restartPuzzle() {
    _band->setLeader(MarchingBand::LEADER_MARCHING);
    // The same puzzle continues: the line-up and move count are untouched, so moves made before
    // the fall still count towards the limit. This switch fades, and the drag is enabled straight
    // away instead of waiting for the game page's set-up.
    setPage(PAGE_GAME);
    _band->setDragEnabled(true);
}

// ---- Overlays, tutorial, back key and sign-in ----

void GameplayScreen::pressQuitButton() {
    stopCountdown();
    _overlays->showQuitToTitle();
}

void GameplayScreen::handleBack() {
    // The overlays are null when entering found no stage and after the screen has exited, though
    // the back listener stays attached until destruction. An open popup swallows the key, and
    // pages other than title and game ignore it.
    if (!_overlays || _switchingPage || showingPopup()) {
        return;
    }
    if (_currentPage == PAGE_TITLE) {
        _overlays->showQuitGame();
    } else if (_currentPage == PAGE_GAME) {
        pressQuitButton();
    }
}

void GameplayScreen::testSwitchToHard() {
    // The offer needs day 5 itself with a record still below 5: a best of 4 gets it, a best of 7
    // doesn't. _hasAskedHard keeps later set-ups of that day from asking again.
    if (!_firstLoad && !_hasAskedHard && GameData::currentMode.value() == GameData::MODE_NORMAL &&
        GameData::bestScore.value() < SWITCH_TO_HARD_DAY &&
        GameData::currentScore.value() == SWITCH_TO_HARD_DAY) {
        _overlays->showHardUnlock();
        _hasAskedHard = true;
    }
}

void GameplayScreen::switchToHard() {
    _overlays->hideHardUnlock();
    GameData::gamesPlayed.setValue(GameData::gamesPlayed.value() + 1);
    const std::int32_t day = GameData::currentScore.value();
    if (API::highscores) {
        API::highscores->submitHighscore(day, QVConfig::HISCORE_NORM);
    }
    // No comparison is needed, since the offer appears only when the day is above the stored best.
    // The normal run is closed here by hand, as it goes straight into a hard run without passing
    // the end page.
    GameData::bestScore.setValue(day);
    startRun(GameData::MODE_HARD, false);
}

void GameplayScreen::startTutorial() {
    _tutorial = std::make_unique<Tutorial>(graphic, *screenManager->display.classicStage,
                                           [this](const std::string& path) { onClickBtn(path); });
}

void GameplayScreen::tutorialNext(std::int32_t step) {
    if (_tutorial && _tutorial->advance(step)) {
        // When the tutorial reports true for the step, the clue arrows registered by setUpTutorial
        // are taken away.
        _kineClick->removeAllAreas();
    }
}

void GameplayScreen::endTutorial() {
    // The game page comes at once; the tutorial goes when its fade ends.
    _tutorial->fadeOut([this] { _tutorial.reset(); });
    setPage(PAGE_GAME);
}

void GameplayScreen::requestLogin() {
    if (!API::loginMethod) {
        onLogin(false);
        return;
    }
    // The answer may come after the screen has been destroyed. The lifetime token is tested before
    // this is used; without it the callback would run on a dead object.
    API::loginMethod([alive = lifetime(), this](bool success) {
        if (!alive.expired()) {
            onLogin(success);
        }
    });
}

void GameplayScreen::onLogin(bool success) {
    _loginFinished = true;
    _isLoggedIn = success;
    if (success) {
        // Without a waiting flag the result is only recorded, so the automatic sign-in on entry
        // can fail without a message. If both are waiting, achievements win, and both flags are
        // cleared below in either case.
        if (_waitingForAchievs && API::achievements) {
            API::achievements->showAchievements();
        } else if (_waitingForScores && API::highscores) {
            API::highscores->showHighscores(
                _lastMode == GameData::MODE_HARD ? QVConfig::HISCORE_HARD : QVConfig::HISCORE_NORM);
        }
    } else if ((_waitingForAchievs || _waitingForScores) &&
               (_currentPage == PAGE_TITLE || _currentPage == PAGE_INFO ||
                _currentPage == PAGE_END)) {
        // A popup raised in mid-fade would be closed by hideAll when the page switches, so the
        // message waits for finishSwitchingPage.
        if (_switchingPage) {
            _waitingForFailed = true;
        } else {
            _overlays->showPopup(Overlays::POPUP_SIGN_IN_FAILED);
        }
    }
    _waitingForAchievs = false;
    _waitingForScores = false;
}

} // namespace game
