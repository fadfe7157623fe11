#pragma once

#include "platform/native/GamesExtension.h"
#include "platform/time/TimeoutGroup.h"

namespace platform::native {

/// The games service of a desktop system, which has none: it cannot connect,
/// every request fails on a later turn, and no window ever opens (a window
/// request reports its window gone at once).
class DesktopGames final : public GamesExtension {
public:
    void initialise() override;
    void loadAchievements(bool forceReload) override;
    void unlockAchievement(const std::string& id, bool immediate) override;
    void showAchievements() override;
    void submitScore(const std::string& boardId, std::int64_t score, const std::string& tag,
                     bool immediate) override;
    void showLeaderboard(const std::string& boardId, int timeSpan) override;

private:
    TimeoutGroup _answers;
};

} // namespace platform::native
