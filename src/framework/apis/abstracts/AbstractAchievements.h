#pragma once

#include "framework/apis/abstracts/data/AchievementData.h"
#include "platform/signals/Signal.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework::apis {

class AchievementPopupClassic;

/// A registry of achievements looked up by name and by service id, whose
/// state a service loads and to which it submits unlocks. Loads and submits
/// answer on their signals later, after the call has returned.
class AbstractAchievements {
public:
    using SubmitSignal = platform::Signal<const std::optional<std::string>&>;

    AbstractAchievements() = default;
    AbstractAchievements(const AbstractAchievements&) = delete;
    AbstractAchievements& operator=(const AbstractAchievements&) = delete;
    virtual ~AbstractAchievements() = default;

    /// The service keeps the list of achievements itself.
    bool useAPICollection = false;
    /// The service shows its own unlock banner, so no `popup` is shown.
    bool useAPIPopup = false;
    /// The banner for a service without one of its own.
    std::shared_ptr<AchievementPopupClassic> popup;

    /// In registration order; a name or id registered again keeps both records.
    std::vector<std::unique_ptr<AchievementData>> achievementsList;
    /// The latest record registered under each id and each name.
    std::map<std::string, AchievementData*, std::less<>> achievementsIDsLookup;
    std::map<std::string, AchievementData*, std::less<>> achievementsNamesLookup;

    /// The answer of `loadAchievements`.
    platform::Signal<bool> onLoadAchievements;
    /// The answer of `submitAchievement`: the name, or none on failure.
    SubmitSignal onSubmitAchievement;
    platform::Signal<> onOpenAchievements;
    platform::Signal<> onCloseAchievements;

    /// Registers a record (not hidden, progress 0) and points both lookups at it.
    virtual AchievementData& addAchievement(std::string name, std::string id = {});
    virtual platform::Signal<bool>& loadAchievements();
    /// Reports progress on the achievement of that name; 1 unlocks it.
    virtual SubmitSignal& submitAchievement(const std::string& name = {}, double progress = 1);
    /// Opens the service's window of achievements.
    virtual void showAchievements() {}
    /// Shows the banner for a completed record, when the service has none of its own.
    virtual void showAchievement(const AchievementData* record);
    /// The record of that name, or null.
    virtual AchievementData* getByName(std::string_view name) const;

protected:
    /// The record of that service id, or null.
    AchievementData* getByID(std::string_view id) const;
};

} // namespace framework::apis
