/*
 * Keeps achievement records in an owning list and indexes them through two maps of plain pointers.
 * Registration, search and the banner work as they stand, while loading and submitting throw until
 * a service overrides them.
 */
#include "framework/apis/abstracts/AbstractAchievements.h"

#include "framework/apis/abstracts/achievements/AchievementPopupClassic.h"

#include <stdexcept>

namespace framework::apis {

namespace {
// Serves both maps; their transparent comparison lets a string_view be searched without building a
// string.
template <typename Lookup> AchievementData* find(const Lookup& lookup, std::string_view key) {
    const auto it = lookup.find(key);
    return it == lookup.end() ? nullptr : it->second;
}
} // namespace

AchievementData& AbstractAchievements::addAchievement(std::string name, std::string id) {
    auto record = std::make_unique<AchievementData>();
    record->name = std::move(name);
    record->id = std::move(id);
    // The list holds pointers, so a record keeps its address when the list grows and the lookups
    // stay valid.
    AchievementData& added = *achievementsList.emplace_back(std::move(record));
    // A record without an id is found by name only.
    if (!added.id.empty()) {
        achievementsIDsLookup[added.id] = &added;
    }
    // Assignment replaces an earlier entry: after "a" is added twice, the list has two records and
    // the lookup gives the second.
    achievementsNamesLookup[added.name] = &added;
    return added;
}

platform::Signal<bool>& AbstractAchievements::loadAchievements() {
    throw std::logic_error("[AbstractAchievements.loadAchievements] Abstract implementation");
}

AbstractAchievements::SubmitSignal&
AbstractAchievements::submitAchievement(const std::string& /*name*/, double /*progress*/) {
    throw std::logic_error("[AbstractAchievements.submitAchievement] Abstract implementation");
}

void AbstractAchievements::showAchievement(const AchievementData* record) {
    // Progress of 0.99 shows nothing; 1 does.
    if (!useAPIPopup && record && record->progress >= 1 && popup) {
        popup->display(record->name);
    }
}

AchievementData* AbstractAchievements::getByName(std::string_view name) const {
    return find(achievementsNamesLookup, name);
}

AchievementData* AbstractAchievements::getByID(std::string_view id) const {
    return find(achievementsIDsLookup, id);
}

} // namespace framework::apis
