#pragma once

#include "platform/signals/Signal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::native {

/// Result codes of the games service.
struct GamesStatus {
    static constexpr int SUCCESS = 0;
    static constexpr int FAILURE = -1;
};

/// One achievement as the games service reports it.
struct GamesAchievement {
    static constexpr int STATE_UNLOCKED = 0;
    static constexpr int STATE_REVEALED = 1;
    static constexpr int STATE_HIDDEN = 2;
    static constexpr int TYPE_STANDARD = 0;
    static constexpr int TYPE_INCREMENTAL = 1;

    std::string id;
    int state = STATE_HIDDEN;
    int type = TYPE_STANDARD;
    int currentSteps = 0;
    int totalSteps = 0;
};

struct AchievementsLoadResult {
    int status = GamesStatus::FAILURE;
    std::string message;
    std::vector<GamesAchievement> achievements;
};

struct AchievementUpdateResult {
    int status = GamesStatus::FAILURE;
    std::string achievementId;
};

/// The native games service (achievements and leaderboards) of the device.
/// Every operation reports on a later event turn through the signals below.
class GamesExtension {
public:
    /// Leaderboard time span: all time.
    static constexpr int TIME_SPAN_ALL_TIME = 2;

    virtual ~GamesExtension() = default;

    /// Initialises the service, which makes it connect: `connected` or `connectFailed`.
    virtual void initialise() = 0;
    virtual void loadAchievements(bool forceReload) = 0;
    virtual void unlockAchievement(const std::string& id, bool immediate) = 0;
    /// Opens the service's achievements window; `achievementsWindowDismissed` when it goes.
    virtual void showAchievements() = 0;
    virtual void submitScore(const std::string& boardId, std::int64_t score, const std::string& tag,
                             bool immediate) = 0;
    /// Opens a board's window; `leaderboardDismissed` or `leaderboardFailed` when it goes.
    virtual void showLeaderboard(const std::string& boardId, int timeSpan) = 0;

    Signal<> connected;
    Signal<> connectFailed;
    Signal<const AchievementsLoadResult&> achievementsLoaded;
    Signal<const AchievementUpdateResult&> achievementUpdated;
    Signal<> achievementsWindowDismissed;
    /// The status of one score submission.
    Signal<int> scoreSubmitted;
    Signal<> leaderboardDismissed;
    Signal<> leaderboardFailed;
};

} // namespace platform::native
