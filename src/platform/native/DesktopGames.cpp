/*
 * Answers every request with a failure or a closed window, raised from a zero-delay timeout in
 * `_answers` and not inside the call, so the caller has returned before its signal arrives.
 */
#include "platform/native/DesktopGames.h"

namespace platform::native {

namespace {
constexpr const char* UNAVAILABLE = "the games service is not available on this system";
} // namespace

void DesktopGames::initialise() {
    _answers.set(0, [this] { connectFailed.dispatch(); });
}

void DesktopGames::loadAchievements(bool /*forceReload*/) {
    _answers.set(0, [this] {
        achievementsLoaded.dispatch(AchievementsLoadResult{GamesStatus::FAILURE, UNAVAILABLE, {}});
    });
}

void DesktopGames::unlockAchievement(const std::string& id, bool /*immediate*/) {
    // `id` is captured by value, because the caller's string may be gone when the timeout runs.
    _answers.set(0, [this, id] {
        achievementUpdated.dispatch(AchievementUpdateResult{GamesStatus::FAILURE, id});
    });
}

void DesktopGames::showAchievements() {
    // The interface has no failure signal for this window, so it is reported as dismissed.
    _answers.set(0, [this] { achievementsWindowDismissed.dispatch(); });
}

void DesktopGames::submitScore(const std::string& /*boardId*/, std::int64_t /*score*/,
                               const std::string& /*tag*/, bool /*immediate*/) {
    _answers.set(0, [this] { scoreSubmitted.dispatch(GamesStatus::FAILURE); });
}

void DesktopGames::showLeaderboard(const std::string& /*boardId*/, int /*timeSpan*/) {
    _answers.set(0, [this] { leaderboardFailed.dispatch(); });
}

} // namespace platform::native
