#pragma once

#include "framework/apis/abstracts/AbstractAchievements.h"
#include "platform/native/GamesExtension.h"
#include "platform/time/TimeoutGroup.h"

#include <memory>
#include <set>
#include <string>

namespace framework::apis {

/// Achievements on Google Play Games, which keeps the list and shows its own
/// unlock banners.
class GoogleAchievements : public AbstractAchievements {
public:
    static constexpr std::int64_t REQUEST_DELAY_MS = 10;
    /// An unlock is not sent again within this time of the last one.
    static constexpr std::int64_t UNLOCK_GUARD_MS = 10000;

    GoogleAchievements();
    ~GoogleAchievements() override;

    /// Loads the player's achievements from the service, forcing a reload.
    platform::Signal<bool>& loadAchievements() override;
    /// Sends an unlock (progress 1 only; partial progress is not reported).
    SubmitSignal& submitAchievement(const std::string& name = {}, double progress = 1) override;
    void showAchievements() override;

private:
    void onAchievementsLoaded(const platform::native::AchievementsLoadResult& result);
    void onAchievementUpdated(const platform::native::AchievementUpdateResult& result);
    void onWindowDismissed();
    void applyLoaded(const platform::native::GamesAchievement& reported);

    std::shared_ptr<platform::native::GamesExtension> _games;
    platform::TimeoutGroup _requests;
    int _loadsInFlight = 0;
    /// Ids whose unlock has been sent and not yet answered.
    std::set<std::string, std::less<>> _unlocksInFlight;
};

} // namespace framework::apis
