/*
 * Drives the complete game on the headless host through start-up and the back key. Building
 * GameOnHost runs the start-up steps at once, while the gameplay screen comes only as the tests
 * advance the host's clock. The services examined are mostly static, so each test builds its own
 * app, whose destructor puts them back to their initial state. Key tests queue a press or release
 * and then run a turn to have it delivered.
 */
#include "game/GameOnHost.h"
#include "game/audio/QVMusic.h"
#include "game/audio/QVSfx.h"
#include "game/screens/GameplayScreen.h"
#include "platform/events/KeyCode.h"

#include <algorithm>

#include <gtest/gtest.h>

using framework::Audio;
using game::QVConfig;
using game::QVGame;
using gametest::GameOnHost;
using platform::KeyCode;

namespace {

game::GameplayScreen* gameplayScreen(GameOnHost& app) {
    // Gives null both when there is no current screen and when it is of another type, so callers
    // must test the result.
    return dynamic_cast<game::GameplayScreen*>(app.screens().currentScreen());
}

} // namespace

TEST(QVGameStartUp, RunsEveryStepAndPushesTheGameplayScreen100MsLater) {
    GameOnHost app;
    // The first resize has carried the start-up through all seven steps.
    ASSERT_NE(app.game().screenManager(), nullptr);
    EXPECT_EQ(app.game().setupSequence().currentStepID(), 7u);
    EXPECT_EQ(app.screens().numScreens(), 0u);

    // The two advances bracket the 100 ms delay: at 96 ms nothing may have been pushed, and at 96
    // + 16 = 112 ms the screen must be there.
    app.host().advance(96);
    EXPECT_EQ(app.screens().numScreens(), 0u) << "pushed before its delay";
    app.host().advance(16);
    ASSERT_EQ(app.screens().numScreens(), 1u);
    game::GameplayScreen* screen = gameplayScreen(app);
    ASSERT_NE(screen, nullptr);

    // Its atlases load a slice at a time; then the title page draws.
    app.host().advance(2000);
    EXPECT_TRUE(screen->isRunning);
    EXPECT_EQ(screen->currentPage(), game::GameplayScreen::PAGE_TITLE);
    EXPECT_GT(app.host().draws().size(), 10u);
    EXPECT_EQ(app.screens().numScreens(), 1u) << "the only screen";
}

TEST(QVGameStartUp, SetsUpTheServicesTheGameplayScreenUses) {
    GameOnHost app;
    // The edition's configuration.
    EXPECT_EQ(QVConfig::API_FRAME, 2);
    EXPECT_NE(QVConfig::HISCORE_NORM, "qvMain");
    EXPECT_NE(QVConfig::TINDALO_LINK.find("play.google.com"), std::string::npos);
    // Music and effects over the game's lists, the other tracks without one.
    ASSERT_NE(Audio::music(), nullptr);
    ASSERT_NE(Audio::sfx(), nullptr);
    // The cast gives null for a missing list as well as for one of another type, so a single check
    // covers both.
    EXPECT_NE(dynamic_cast<const game::QVMusic*>(Audio::music()->audioList().get()), nullptr);
    EXPECT_NE(dynamic_cast<const game::QVSfx*>(Audio::sfx()->audioList().get()), nullptr);
    for (framework::AudioTrack* track : {Audio::speech(), Audio::ambient(), Audio::video()}) {
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(track->audioList(), nullptr);
    }
    EXPECT_EQ(Audio::sfx()->audioList()->volume(game::QVSfx::ANIMAL_BEING_CARRIED), 0.3);
    // Assets by type folder, saves in the local store.
    EXPECT_TRUE(framework::AssetManager::hasAsset("gameplayScreen/gameplayScreen.amf"));
    ASSERT_NE(framework::SaveManager::saveMethod, nullptr);
    EXPECT_EQ(framework::SaveManager::saveMethod->location, "saveData");
    EXPECT_TRUE(framework::MouseControlManager::mouseEnabled);
    // The asset manager's aliases, registered at the first step.
    EXPECT_TRUE(
        platform::amf3::ClassRegistry::shared().has(framework::AssetManager::BYTE_ARRAY_ALIAS));
}

TEST(QVGameStartUp, TheDeveloperFlagFollowsDevTxtBesideTheAssets) {
    for (const bool marker : {false, true}) {
        // Built inside the loop so that the first app is destroyed, and the statics reset, before
        // the second one starts with the other marker setting.
        GameOnHost app(marker);
        EXPECT_EQ(QVConfig::DEV, marker);
    }
}

TEST(QVGameBackKey, EscapeAndTheBackKeyDispatchOnBackOncePerPressAndGoNoFurther) {
    GameOnHost app;
    app.host().advance(2000);
    int backs = 0;
    // onBack is static and outlives this test, while the listener refers to a local. The reset in
    // GameOnHost's destructor removes it.
    QVGame::onBack.add(platform::ListenerKey(&backs), [&backs] { ++backs; });
    std::vector<unsigned> seenBelow; // a listener at the default priority
    auto& stage = app.host().stage();
    // Both channels feed one list, so a key that gets through leaves two entries, one for the
    // press and one for the release.
    for (auto* channel : {&stage.events.keyDown, &stage.events.keyUp}) {
        channel->add(platform::ListenerKey(&seenBelow),
                     [&seenBelow](platform::KeyEvent& key) { seenBelow.push_back(key.keyCode); });
    }

    for (const unsigned key : {KeyCode::ESCAPE, KeyCode::BACK}) {
        SCOPED_TRACE(key);
        backs = 0;
        app.host().keyDown(key);
        // The result of turn() says whether the app goes on running, so a back key treated as a
        // request to quit would fail here.
        ASSERT_TRUE(app.host().turn()) << "the back key must not leave the app";
        EXPECT_EQ(backs, 1);
        app.host().keyUp(key);
        ASSERT_TRUE(app.host().turn());
        EXPECT_EQ(backs, 1) << "a key-up dispatches nothing";
        const std::string code = std::to_string(key);
        // Traces pile up over the whole test; the key code in the line ties the match to the key
        // of this pass.
        EXPECT_NE(
            std::find(app.folders.traces.begin(), app.folders.traces.end(), "KeyDown " + code),
            app.folders.traces.end());
        EXPECT_NE(std::find(app.folders.traces.begin(), app.folders.traces.end(), "KeyUp " + code),
                  app.folders.traces.end());
    }
    EXPECT_TRUE(seenBelow.empty());

    backs = 0;
    app.host().keyDown(KeyCode::SPACE);
    app.host().keyUp(KeyCode::SPACE);
    app.host().turn();
    EXPECT_EQ(backs, 0);
    // Space shows that the listener does work: without this, the empty list above could merely
    // mean that no key ever reached it.
    EXPECT_EQ(seenBelow, (std::vector<unsigned>{KeyCode::SPACE, KeyCode::SPACE}));
}
