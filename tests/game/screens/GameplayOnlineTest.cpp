/*
 * Runs the gameplay screen against a fake online service: a sign-in that the test answers by hand,
 * and recorders in place of the achievements and highscores services. The login hook has to be in
 * place before start(), because the app asks for a sign-in as it starts. A successful answer puts
 * the recorders in the API holder and only then runs the game's callback. The tests then read the
 * recorded calls, the page and GameData.
 */
#include "game/screens/GameplayFixture.h"

using framework::apis::API;
using game::GameData;
using game::GameplayScreen;
using screentest::GameplayFixture;

namespace {

class CountingAchievements : public framework::apis::AbstractAchievements {
public:
    void showAchievements() override { ++shown; }
    int shown = 0;
};

class CountingHighscores : public framework::apis::AbstractHighscores {
public:
    void showHighscores(const std::string& board) override { boards.push_back(board); }
    // Records the call and returns the inherited signal without dispatching it, so the game never
    // hears back about a submission.
    platform::Signal<bool>& submitHighscore(int score, const std::string& board) override {
        submitted.emplace_back(score, board);
        return onSubmitHighscore;
    }
    std::vector<std::string> boards;
    std::vector<std::pair<int, std::string>> submitted;
};

/// A sign-in that answers only when the test says so, and refuses a second
/// request while one is pending.
class GameplayOnlineTest : public GameplayFixture {
protected:
    /// The app started with the test's sign-in in the holder.
    void startSignedOut() {
        API::logoutMethod = [] {
        }; // a holder with both methods keeps them
        API::loginMethod = [this](API::LoginCallback callback) {
            // Counted before the pending check, so a refused request counts too. A count that
            // stays at 1 shows that the screen did not even try a second sign-in.
            ++requests;
            if (pending) {
                return false;
            }
            pending = std::move(callback);
            return true;
        };
        start();
    }
    /// The app restarted, signed in, on `day` of a run in `mode` with a new puzzle saved.
    void resumeSignedInAt(std::int32_t day, std::int32_t mode) {
        // Needs a running app and no sign-in pending: with one left over, the request made by the
        // restart would be refused and answer() would run the old callback.
        GameData::currentMode.setValue(mode);
        GameData::currentScore.setValue(day);
        game::PuzzlePicker::pickNextPuzzle();
        GameData::save();
        stop();
        startSignedOut();
        answer(true);
    }
    void answer(bool success) {
        // The callback is moved out and pending set to null before the call, so a new request made
        // from inside the callback would be accepted. A moved-from object need not test as empty,
        // hence the explicit null.
        auto callback = std::move(pending);
        pending = nullptr;
        if (success) {
            API::achievements = achievements;
            API::highscores = highscores;
        }
        callback(success);
    }

    int requests = 0;
    API::LoginCallback pending;
    std::shared_ptr<CountingAchievements> achievements = std::make_shared<CountingAchievements>();
    std::shared_ptr<CountingHighscores> highscores = std::make_shared<CountingHighscores>();
};

} // namespace

TEST_F(GameplayOnlineTest, TheServiceButtonsWaitForTheSignInAndReportItsFailure) {
    startSignedOut();
    EXPECT_EQ(requests, 1);
    ASSERT_TRUE(pending);

    // While the first sign-in is pending no second one starts.
    tapArea(-630, 250, 100, 100);
    EXPECT_TRUE(page().getVisible("popup"));
    EXPECT_EQ(page().getCurrentFrame("popup"), 2);
    EXPECT_EQ(requests, 1);
    answer(false);
    EXPECT_EQ(page().getCurrentFrame("popup"), 3);
    tap(0, 0);
    EXPECT_FALSE(page().getVisible("popup"));

    // The next press signs in again; closing the popup first drops the wait.
    tapArea(-520, 250, 100, 100);
    EXPECT_EQ(requests, 2);
    // Closing the popup leaves the request itself pending, so the late success still arrives but
    // must open no window.
    tap(0, 0);
    answer(true);
    EXPECT_EQ(achievements->shown, 0);
    EXPECT_FALSE(page().getVisible("popup"));

    // Signed in, both buttons open the service's windows at once.
    tapArea(-520, 250, 100, 100);
    tapArea(-630, 250, 100, 100);
    EXPECT_EQ(achievements->shown, 1);
    EXPECT_EQ(highscores->boards, (std::vector<std::string>{"qvMain"}));
    EXPECT_FALSE(screen().showingPopup());
}

TEST_F(GameplayOnlineTest, DayFiveOffersHardModeOnceAndTheSwitchScoresTheNormalRun) {
    startSignedOut();
    answer(true);
    GameData::gamesPlayed.setValue(1);
    resumeSignedInAt(4, GameData::MODE_NORMAL);
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 3000));
    wait(2000); // set up again when the band has walked on: still no offer on day 4
    EXPECT_FALSE(screen().showingPopup());
    viewAllClues();
    solve();
    march();
    ASSERT_EQ(currentPage(), GameplayScreen::PAGE_SUCCESS);
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 5000));
    EXPECT_EQ(GameData::currentScore.value(), 5);
    EXPECT_TRUE(page().getVisible("switchToHard"));
    EXPECT_FALSE(drag().enabled());

    tapArea(-310, 0, 620, 130);
    EXPECT_EQ(currentPage(), GameplayScreen::PAGE_BLANK);
    // Taking the offer ends the normal run like a lost one: games played go from 1 to 2, day 5
    // becomes the best and is submitted, and the hard run begins on day 1.
    EXPECT_EQ(GameData::gamesPlayed.value(), 2);
    EXPECT_EQ(GameData::bestScore.value(), 5);
    EXPECT_EQ(GameData::currentMode.value(), GameData::MODE_HARD);
    EXPECT_EQ(GameData::currentScore.value(), 1);
    EXPECT_EQ(highscores->submitted, (std::vector<std::pair<int, std::string>>{{5, "qvMain"}}));
    ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 4000));
    EXPECT_TRUE(screen().isCountingDown());
    EXPECT_FALSE(page().getVisible("switchToHard"));
}

TEST_F(GameplayOnlineTest, OnlyABeatenBestGoesToTheLeaderboard) {
    struct Case {
        std::int32_t mode, day, best;
        std::vector<std::pair<int, std::string>> submitted;
    };
    // Equalling the best sends nothing: 10 against 10 stays silent, 11 against 10 submits 11. Hard
    // runs go to their own board.
    const Case cases[] = {
        {GameData::MODE_NORMAL, 10, 10, {}},
        {GameData::MODE_NORMAL, 9, 10, {}},
        {GameData::MODE_NORMAL, 11, 10, {{11, "qvMain"}}},
        {GameData::MODE_HARD, 4, 4, {}},
        {GameData::MODE_HARD, 5, 4, {{5, "qvHard"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + " of " + std::to_string(c.best));
        startSignedOut();
        answer(true);
        GameData::gamesPlayed.setValue(1);
        GameData::bestScore.setValue(c.best);
        GameData::bestScoreHard.setValue(c.best);
        // Ten minutes, so the clock of the hard rows cannot run out during the waits.
        GameData::currentTime.setValue(600000);
        resumeSignedInAt(c.day, c.mode);
        ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_GAME, 3000));
        wait(2000);
        marchWrong();
        ASSERT_TRUE(waitForPage(GameplayScreen::PAGE_FAILURE, 1000));
        EXPECT_EQ(highscores->submitted, c.submitted);
        // The recorder outlives the restart between cases, so its list must be emptied here.
        highscores->submitted.clear();
        stop();
    }
}
