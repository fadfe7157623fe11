/*
 * Runs Kine and GPU screens through a real ScreenManager on a headless host, with atlas and
 * animation files on disk, and checks when textures, players, display objects and touch come and
 * go. Pushing a screen starts its load; later turns of the host decode the texture, and then the
 * screen enters and gets its player. The tests therefore look right after a push and again after
 * advancing the host. The texture, asset and player registries are static, so the fixture clears
 * them between tests.
 */
#include "framework/screens/screens/KineScreen.h"

#include "framework/kine/control/KineClick.h"
#include "framework/kine/control/KinePlayerController.h"
#include "framework/kine/player/KinePlayer.h"
#include "framework/screens/KineScreenAssets.h"
#include "framework/screens/ScreenManager.h"
#include "framework/screens/transitions/FadeTransition.h"
#include "framework/texture/TextureManager.h"
#include "platform/headless/HeadlessHost.h"

#include <gtest/gtest.h>

using framework::GpuScreen;
using framework::KineScreen;
using framework::ScreenManager;
using framework::TextureManager;
using framework::kine::KinePlayerController;

namespace {

/// The Kine screen of the fixture assets, with its player in view; `extra`
/// also declares a second atlas kept registered over unloading.
class QuadsScreen : public KineScreen {
public:
    explicit QuadsScreen(bool extra = false) : KineScreen("quads"), _extra(extra) {
        shouldLoad = true;
    }
    // Null until the screen has entered and again once it has left.
    framework::kine::KinePlayer* player() const { return _kinePlayer.get(); }

    void load() override {
        // Uses the same files under a second name. The atlas is declared before the base load so
        // that this load includes it, and declared again on a second visit.
        if (_extra) {
            addAtlasToAdd("extra", "quads/quads", {"i"}, 1, false);
            addAtlasToLoad("extra");
        }
        KineScreen::load();
    }

private:
    bool _extra;
};

/// Both display roots on a headless host, and a manager updated every frame.
class KineScreenTest : public ::testing::Test {
protected:
    KineScreenTest() {
        // The roots go on their stages first, because the display takes its stage from the root it
        // is given.
        host.stage().addChild(classicRoot);
        host.gpuStage().addChild(gpuRoot);
        manager.display.startClassic(classicRoot);
        manager.display.startGpu(gpuRoot);
        host.stage().events.enterFrame.add(platform::ListenerKey(this),
                                           [this](platform::Event&) { manager.update(); });
        // Players and their clock are static and could carry over from an earlier test.
        KinePlayerController::clearPlayers();
        KinePlayerController::resetTime();
    }
    ~KineScreenTest() override {
        // Ends the current screen while the roots and assets still exist; the members are
        // destroyed after this body.
        manager.clear();
        framework::kine::KineClick::resetStatics();
        KinePlayerController::clearPlayers();
    }

    // Declared first, so the asset source is set before the other members exist and is reset after
    // they are gone.
    screentest::KineScreenAssets assets;
    platform::HeadlessHost host;
    platform::classic::Sprite classicRoot;
    platform::gpu::Sprite gpuRoot;
    ScreenManager manager;
};

} // namespace

TEST_F(KineScreenTest, LoadsItsAtlasBeforeEnteringAndReleasesItAfterLeaving) {
    auto screen = std::make_shared<QuadsScreen>();
    manager.pushScreen(screen);
    // Added means registered by name, loaded means that the texture is there. The push brings
    // about the first; the second follows with the decoding.
    EXPECT_TRUE(TextureManager::hasAddedAtlas("quads"));
    EXPECT_FALSE(screen->isRunning); // the texture is decoded on a later turn
    EXPECT_EQ(screen->player(), nullptr);
    // The graphic is already on display during the load, though still without a player.
    EXPECT_EQ(screen->graphic.parent(), &gpuRoot);

    host.advance(100);
    ASSERT_TRUE(screen->isRunning);
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("quads"));
    ASSERT_NE(screen->player(), nullptr);
    EXPECT_TRUE(screen->player()->isLoaded());
    EXPECT_EQ(KinePlayerController::firstPlayer(), screen->player());
    EXPECT_EQ(screen->graphic.numChildren(), 1u);
    EXPECT_EQ(screen->player()->graphic().items().size(), 2u); // bg and the button's face

    manager.popScreen();
    // The release happens within popScreen(); no turn of the host is needed.
    EXPECT_EQ(screen->player(), nullptr);
    EXPECT_EQ(KinePlayerController::firstPlayer(), nullptr);
    EXPECT_EQ(screen->graphic.parent(), nullptr);
    EXPECT_FALSE(TextureManager::hasAddedAtlas("quads"));
}

TEST_F(KineScreenTest, UpdatesDoNothingUntilTheScreenRuns) {
    auto screen = std::make_shared<QuadsScreen>();
    // A marker: the update of a running screen sets the cursor to "auto", so "custom" surviving
    // shows that the update did nothing.
    host.stage().cursor = "custom";
    manager.pushScreen(screen);
    manager.update(); // while the texture is still being decoded
    ASSERT_FALSE(screen->isRunning);
    EXPECT_EQ(host.stage().cursor, "custom");

    host.advance(100);
    ASSERT_TRUE(screen->isRunning);
    EXPECT_EQ(host.stage().cursor, "auto");
    // The one clock step per update plays the root at its frame rate.
    const int frame = screen->player()->getCurrentFrame();
    host.advance(100);
    EXPECT_GT(screen->player()->getCurrentFrame(), frame);
}

TEST_F(KineScreenTest, AnAtlasKeptOverUnloadingIsOnlyUploadedAgain) {
    auto screen = std::make_shared<QuadsScreen>(true);
    manager.pushScreen(screen);
    host.advance(200);
    ASSERT_TRUE(screen->isRunning);
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("extra"));

    manager.popScreen();
    EXPECT_TRUE(TextureManager::hasAddedAtlas("extra"));
    // The texture is released while the registration stays; "quads" loses its registration as
    // well.
    EXPECT_FALSE(TextureManager::hasLoadedAtlas("extra"));
    EXPECT_FALSE(TextureManager::hasAddedAtlas("quads"));

    manager.pushScreen(screen); // shown again: loaded and entered anew
    host.advance(200);
    EXPECT_TRUE(screen->isRunning);
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("extra"));
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("quads"));
}

TEST_F(KineScreenTest, AGpuScreenTakesTouchesOnlyWhileItRuns) {
    auto first = std::make_shared<GpuScreen>();
    first->shouldLoad = true; // nothing declared: loads within the push
    manager.pushScreen(first);
    EXPECT_TRUE(first->isRunning);
    EXPECT_TRUE(first->graphic.touchable);

    auto second = std::make_shared<QuadsScreen>();
    manager.pushScreen(second, nullptr, true, true); // overlap while the second loads
    EXPECT_FALSE(first->graphic.touchable);
    EXPECT_EQ(first->graphic.parent(), &gpuRoot);
    // Index 1 puts the incoming graphic above the outgoing one. Neither takes touches while the
    // swap lasts.
    EXPECT_EQ(gpuRoot.childIndex(second->graphic), 1);
    EXPECT_FALSE(second->graphic.touchable);

    host.advance(100);
    EXPECT_EQ(first->graphic.parent(), nullptr);
    EXPECT_TRUE(second->graphic.touchable);
}

TEST_F(KineScreenTest, AFadeTransitionPlaysOnTheLoopAndEndsTheSwap) {
    auto first = std::make_shared<GpuScreen>();
    auto second = std::make_shared<GpuScreen>();
    manager.pushScreen(first);
    int finished = 0;
    manager.onSwapFinish.add(platform::ListenerKey(this), [&] { ++finished; });

    manager.pushScreen(second, std::make_shared<framework::FadeTransition>(0.2));
    EXPECT_FALSE(first->isRunning);
    // The fade lasts 200 ms, with the swap at 100. The checks fall at 48, in the first half, at 48
    // + 96 = 144, in the second, and at 144 + 80 = 224, past the end.
    host.advance(48);
    EXPECT_GT(first->graphic.alpha, 0);
    EXPECT_LT(first->graphic.alpha, 1);
    EXPECT_EQ(second->graphic.parent(), nullptr);

    host.advance(96); // past the midpoint: swapped, the new screen fading in
    EXPECT_EQ(first->graphic.parent(), nullptr);
    EXPECT_EQ(second->graphic.parent(), &gpuRoot);
    EXPECT_LT(second->graphic.alpha, 1);
    // Being on display is not enough: the new screen runs once the transition has ended.
    EXPECT_FALSE(second->isRunning);
    EXPECT_EQ(finished, 0);

    host.advance(80);
    EXPECT_EQ(second->graphic.alpha, 1);
    EXPECT_TRUE(second->isRunning);
    EXPECT_EQ(first->graphic.alpha, 1); // ready for its next visit
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(manager.currentOperation(), ScreenManager::NONE);
}
