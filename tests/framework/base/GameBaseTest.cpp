/*
 * Runs a whole game on a headless host, from the first start-up step to resizing, going to the
 * background, screenshots and sign-in. The start-up is a chain in which each hook asks for the
 * next, with two waits: the graphics step needs a first resize, and the controls step needs the
 * GPU root. A turn of the host supplies both, so tests that look at the stages in between dispatch
 * the resize themselves. Much of the state is static, in audio, animation, screens and stage size,
 * which is why the fixture resets it around each test.
 */
#include "framework/apis/API.h"
#include "framework/audio/AudioFixture.h"
#include "framework/base/StartSprite.h"
#include "framework/base/TestGame.h"
#include "framework/kine/control/KineClick.h"
#include "framework/kine/control/KinePlayerController.h"
#include "framework/kine/data/KineClipBuilder.h"
#include "framework/kine/player/KinePlayer.h"
#include "framework/screens/RecordingScreen.h"
#include "framework/screens/ScreenManager.h"
#include "framework/texture/TextureManager.h"
#include "framework/utils/FrameTime.h"
#include "platform/files/AppFolders.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/image/PngCodec.h"
#include "platform/sound/SoundSystem.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

using basetest::TestGame;
using framework::Audio;
using framework::FrameTime;
using framework::GameBase;
using framework::ResizableStage;
using framework::ScreenManager;
using framework::kine::KinePlayerController;
using Steps = std::vector<std::string>;

namespace {

/// A headless host, an application folder of its own and fresh statics.
class GameBaseTest : public ::testing::Test {
protected:
    // The application folder has to be set before a game is constructed, because the game looks
    // for its developer marker there.
    GameBaseTest() {
        platform::files::AppFolders::setApplicationFolder(appFolder.path());
        platform::SoundSystem::reset();
        Audio::reset();
        KinePlayerController::clearPlayers();
        KinePlayerController::enabled = true;
        KinePlayerController::resetTime();
    }
    // Runs before the members are destroyed, so the statics are cleared while the host and the
    // temporary folder still exist.
    ~GameBaseTest() override {
        framework::apis::API::reset();
        framework::AssetManager::reset();
        framework::TextureManager::reset();
        framework::kine::KineClick::resetStatics();
        KinePlayerController::clearPlayers();
        KinePlayerController::enabled = true;
        Audio::reset();
        ResizableStage::resetStatics();
        ScreenManager::resetStatics();
        platform::files::AppFolders::reset();
    }

    /// The app on the stage and the start-up run through both waits.
    void startUp(TestGame& game) {
        host.stage().addChild(game);
        host.turn(); // the first resize, then the GPU root
        // A failure here leaves this helper but not the test that called it.
        ASSERT_NE(game.screenManager(), nullptr);
    }

    testing_support::TempFolder appFolder{"app"};
    platform::HeadlessHost host;
};

} // namespace

// `currentStep` counts the steps that have run: 2 while waiting for the resize and 7 at the end.
// The last four steps all run in the one turn that reports the GPU root.
TEST_F(GameBaseTest, SevenStepsRunInOrderAcrossTheResizeAndTheGpuRoot) {
    TestGame game;
    EXPECT_EQ(GameBase::base, &game);
    host.stage().addChild(game);
    EXPECT_EQ(game.steps, (Steps{"init", "setupAPI"}));
    EXPECT_EQ(game.currentStep(), 2u);

    host.stage().dispatchResize(1280, 720);
    EXPECT_EQ(game.steps.back(), "setupGraphics");
    EXPECT_EQ(game.gpuRoot(), nullptr); // the layer reports its root later
    EXPECT_EQ(game.screenManager(), nullptr);

    host.turn();
    EXPECT_EQ(game.steps, (Steps{"init", "setupAPI", "setupGraphics", "setupControls",
                                 "setupAssets", "setupAudio", "setupScreenManager"}));
    EXPECT_EQ(game.currentStep(), 7u);
    ScreenManager* manager = game.screenManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(dynamic_cast<framework::StartSprite*>(game.gpuRoot()), nullptr);
    EXPECT_EQ(manager->display.gpuRoot(), game.gpuRoot());
    EXPECT_EQ(manager->display.classicRoot(), &game);
    EXPECT_NE(Audio::video(), nullptr);

    // The frame loop runs the manager: the frame clock follows the host's.
    host.advance(48);
    EXPECT_EQ(FrameTime::timeInt(), 48);
    EXPECT_EQ(FrameTime::timeDiffInt(), 16);
}

// Asking for the graphics step too early is declined without an error and without counting, so the
// same step can still run once the resize comes.
TEST_F(GameBaseTest, WithoutAResizeTheStartUpWaitsAtTheGraphicsStep) {
    TestGame game(true); // the base API step, which asks for step 3 at once
    host.stage().addChild(game);
    EXPECT_EQ(game.steps, (Steps{"init", "setupAPI"}));
    EXPECT_EQ(game.currentStep(), 2u); // step 3 declined
    EXPECT_EQ(game.screenManager(), nullptr);
    host.turn();
    EXPECT_EQ(game.steps.back(), "setupScreenManager");
}

// The named hook does run but does not ask for its successor, so for the later two cases it is
// itself the last entry.
TEST_F(GameBaseTest, AHookThatLeavesOutTheNextStepStopsTheStartUpThere) {
    // Stalled at init, the first resize still runs the API step, which waits.
    const std::pair<const char*, const char*> cases[] = {
        {"init", "setupAPI"}, {"setupControls", "setupControls"}, {"setupAudio", "setupAudio"}};
    for (const auto& [stall, last] : cases) {
        SCOPED_TRACE(stall);
        // Each case gets its own host, so a stalled game from one case cannot receive events meant
        // for the next.
        platform::HeadlessHost local;
        TestGame game;
        game.stallAt = {stall};
        local.stage().addChild(game);
        local.advance(100);
        EXPECT_EQ(game.steps.back(), last);
        EXPECT_EQ(game.screenManager(), nullptr);
    }
}

// Asking too early here is an error, unlike before the first resize, and it surfaces from the
// resize dispatch. The exception must leave the sequence where it was.
TEST_F(GameBaseTest, AGraphicsStepThatAsksForTheNextBeforeTheGpuRootIsRefused) {
    // A game that ends its graphics hook like the other hooks.
    class EagerGame : public TestGame {
    protected:
        void setupGraphics() override {
            TestGame::setupGraphics();
            _setupSequence.nextStep();
        }
    };
    EagerGame game;
    host.stage().addChild(game);
    EXPECT_THROW(host.stage().dispatchResize(1280, 720), std::logic_error);
    EXPECT_EQ(game.steps.back(), "setupGraphics") << "no step ran before the GPU root";
    EXPECT_EQ(game.screenManager(), nullptr);

    // The full list shows that `setupGraphics` was not run a second time after the refusal.
    host.turn(); // the root arrives and the start-up goes on from there
    EXPECT_EQ(game.steps, (Steps{"init", "setupAPI", "setupGraphics", "setupControls",
                                 "setupAssets", "setupAudio", "setupScreenManager"}));
    ASSERT_NE(game.screenManager(), nullptr);
    EXPECT_NE(game.gpuRoot(), nullptr);
    EXPECT_EQ(game.screenManager()->display.gpuRoot(), game.gpuRoot());
}

// The design width of 1280 sets the scale here, and the origin sits at the centre of the window.
// 1920 / 1280 = 1.5 with the centre at 960, 540; 1024 / 1280 = 0.8 with the centre at 512, 384.
// The taller window shows more height: 768 / 0.8 = 960.
TEST_F(GameBaseTest, ResizesFitTheScreensAndBothLayers) {
    TestGame game;
    host.stage().addChild(game);
    host.turn();
    host.resize(1920, 1080); // before the GPU root is reported
    host.turn();
    ASSERT_NE(game.screenManager(), nullptr);
    auto& gpuRoot = *game.gpuRoot();
    EXPECT_EQ(ScreenManager::screenWidth, 1280);
    EXPECT_EQ(ScreenManager::screenHeight, 720);
    EXPECT_EQ(game.x, 960);
    EXPECT_EQ(game.scaleX, 1.5);
    EXPECT_EQ(gpuRoot.x, 960);
    EXPECT_EQ(gpuRoot.y, 540);
    EXPECT_EQ(gpuRoot.scaleY, 1.5);

    // A screen hears the resize before the GPU root moves.
    screentest::Log log;
    auto screen = std::make_shared<screentest::RecordingScreen>("S", log, false);
    // Filled from inside the screen's resize. It must read 960, the root's old position, since the
    // new 512 is set afterwards.
    double rootXSeenByScreen = 0;
    screen->onResized = [&] {
        rootXSeenByScreen = gpuRoot.x;
    };
    game.screenManager()->pushScreen(screen);
    host.resize(1024, 768);
    host.turn();
    EXPECT_EQ(screen->resizes, 1);
    EXPECT_EQ(ScreenManager::screenHeight, 960);
    EXPECT_EQ(host.gpuStage().viewport, (platform::Rectangle{0, 0, 1024, 768}));
    EXPECT_EQ(host.gpuStage().stageWidth, 1024);
    EXPECT_EQ(gpuRoot.x, 512);
    EXPECT_EQ(gpuRoot.scaleX, 0.8);
    EXPECT_EQ(game.y, 384);
    EXPECT_EQ(rootXSeenByScreen, 960);
    // Design coordinates reach the stage through the classic root.
    EXPECT_EQ(host.designToStage({640, 0}), (platform::Point{1024, 384}));
}

// The two tracks are treated differently: the music is paused so that it can go on later, while
// the long sound of the effects track simply ends. Both sounds last ten seconds, so neither runs
// out in the 32 ms before the game goes away.
TEST_F(GameBaseTest, TheBackgroundSilencesSoundAndStopsBothClocks) {
    TestGame game;
    startUp(game);
    Audio::music()->playLongAudioSound(audiotest::level(10));
    Audio::sfx()->playLongAudioSound(audiotest::level(10));
    framework::kine::KineSymbol root(2);
    root.image({1, 2}, "pic", 0);
    framework::kine::KinePlayer player(
        std::make_shared<framework::kine::KineClip>(framework::kine::KineClipBuilder::build(root)));
    player.setFramerate(0); // never advances: the accumulator sums the clock's steps
    // Reads the time the player has been given so far, which makes a skipped or an oversized
    // animation step visible.
    const auto received = [&] {
        return player.getTimelineState()->accumulator;
    };
    host.advance(32);

    host.deactivate();
    host.turn();
    EXPECT_TRUE(Audio::music()->isLongAudioPaused());
    EXPECT_FALSE(Audio::sfx()->isPlayingLongAudio());
    EXPECT_EQ(Audio::masterVolume(), 0);
    EXPECT_FALSE(KinePlayerController::enabled);
    const int frameTimeBefore = FrameTime::timeInt();
    host.advance(5000); // no frames while away
    EXPECT_EQ(FrameTime::timeInt(), frameTimeBefore);

    // A step arriving while the controller is disabled. The sum is read after it, so the
    // comparison below concerns just what happens after the return.
    KinePlayerController::timeStep(100);
    const double stepsBefore = received();
    host.activate();
    host.turn();
    EXPECT_EQ(Audio::masterVolume(), 1);
    EXPECT_FALSE(Audio::music()->isLongAudioPaused());
    EXPECT_TRUE(KinePlayerController::enabled);
    // 1, and not the 5000 ms spent away, which would make everything driven by the frame clock
    // jump.
    EXPECT_EQ(FrameTime::timeDiffInt(), 1); // the frame clock starts afresh
    // However large this value is, the first call after the return adds nothing to the player.
    KinePlayerController::timeStep(90000);
    EXPECT_EQ(received(), stepsBefore); // the first animation step is 0 ms
}

// The event is dispatched directly, without a turn of the host, so the start-up stays at its
// second step and no music track exists yet. The handler must cope with that and still stop both
// clocks.
TEST_F(GameBaseTest, GoingAwayBeforeTheAudioStepTouchesNoTrack) {
    TestGame game;
    host.stage().addChild(game);
    // Gives the frame clock an earlier reading. Without the restart on going away, the next update
    // would measure the 500 ms from here.
    FrameTime::update();
    platform::Event away;
    host.stage().events.deactivate.dispatch(away);
    EXPECT_EQ(Audio::music(), nullptr);
    EXPECT_FALSE(KinePlayerController::enabled);
    host.clock().advance(500);
    FrameTime::update();
    EXPECT_EQ(FrameTime::timeDiffInt(), 1);
}

// The marker is looked up when a game is constructed, so it takes a second game to see the file.
TEST_F(GameBaseTest, TheDeveloperMarkerIsAFileBesideTheAssets) {
    {
        TestGame game;
        EXPECT_FALSE(game.isDevEnvironment);
    }
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the next game looks for it.
    std::ofstream(appFolder.path() / "dev.txt") << "1";
    TestGame game;
    EXPECT_TRUE(game.isDevEnvironment);
}

// The GPU layer's clear colour acts as the picture: 0x336699 comes back as 0x336699ff, with the
// opaque alpha in the lowest byte.
TEST_F(GameBaseTest, ScreenshotsDrawBothLayersAndTheSequenceRestoresTheStage) {
    TestGame game;
    startUp(game);
    host.gpuStage().colour = 0x336699;
    const platform::image::RgbaImage shot = game.captureScreenShot();
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    EXPECT_EQ(shot.pixel(10, 10), 0x336699ffu);

    // Two small sizes keep the test quick; the table's own sizes work alike.
    const GameBase::ScreenshotSize sizes[] = {{"Small / odd", 240, 160}, {"Wide", 320, 120}};
    game.doSizedScreenshotSequence(sizes);
    // The sequence resizes the stage for each picture, so both the stage and the screen layout
    // must be back at their former size afterwards.
    EXPECT_EQ(host.stage().stageWidth(), 1280);
    EXPECT_EQ(ScreenManager::screenHeight, 720);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(appFolder.path() / "Screens")) {
        names.push_back(entry.path().filename().string());
    }
    ASSERT_EQ(names.size(), 2u);
    // A directory is listed in no particular order. Sorted, the "Small" file comes first and the
    // "Wide" one second.
    std::sort(names.begin(), names.end());
    // The label's slash cannot lead out of the folder.
    EXPECT_TRUE(names[0].starts_with("Small _ odd ")) << names[0];
    const std::filesystem::path wide = appFolder.path() / "Screens" / names[1];
    EXPECT_EQ(wide.extension(), ".png");
    // Decoding the written file checks the picture's real size and colour, not merely that a file
    // of that name exists.
    std::ifstream file(wide, std::ios::binary);
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
    const auto image = platform::image::PngCodec::decode(bytes);
    EXPECT_EQ(image.width, 320);
    EXPECT_EQ(image.height, 120);
    EXPECT_EQ(image.pixel(5, 5), 0x336699ffu);
    EXPECT_EQ(GameBase::SCREENSHOT_SIZES[4].width, 2732);
}

// The result is the renderer's limit but at most 4096: 16384 is cut to 4096 and 2048 stays as it
// is. A reported 0 also gives 4096 and is not taken as a size.
TEST_F(GameBaseTest, MaxTextureSizeFollowsTheRenderer) {
    TestGame game;
    startUp(game);
    const std::pair<int, int> cases[] = {{0, 4096}, {16384, 4096}, {2048, 2048}, {1024, 1024}};
    for (const auto& [limit, size] : cases) {
        host.gpuStage().maxTextureSize = limit;
        EXPECT_EQ(game.maxTextureSize(), size) << limit;
    }
}

// The request is accepted, so the method returns true, and the refusal arrives through the
// callback before the call is over. No clock needs to move for it.
TEST_F(GameBaseTest, TheAppPublishesItsSignInUnlessTheHolderHasOne) {
    {
        TestGame game;
        host.stage().addChild(game);
        ASSERT_TRUE(framework::apis::API::loginMethod);
        std::vector<bool> answers;
        // No service object: answered false at once.
        EXPECT_TRUE(framework::apis::API::loginMethod([&](bool ok) { answers.push_back(ok); }));
        EXPECT_EQ(answers, std::vector<bool>{false});
    }
    EXPECT_FALSE(framework::apis::API::loginMethod); // withdrawn with the app

    bool prepared = false;
    // Set before the game joins the stage, and the flag proves that this very function is still in
    // the holder afterwards.
    framework::apis::API::loginMethod = [&](framework::apis::API::LoginCallback) {
        return prepared = true;
    };
    framework::apis::API::logoutMethod = [] {
    };
    TestGame game;
    host.stage().addChild(game);
    framework::apis::API::loginMethod(nullptr);
    EXPECT_TRUE(prepared);
}
