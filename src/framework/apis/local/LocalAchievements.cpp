/*
 * Reads and writes achievement progress in a named local store and answers through a timer, after
 * the caller has received the signal. Loading replaces a record's progress only where a usable
 * number is stored under its id. Submitting changes the record first, then the store, then shows
 * the achievement.
 */
#include "framework/apis/local/LocalAchievements.h"

#include "platform/store/LocalStore.h"
#include "platform/trace/Trace.h"

#include <algorithm>
#include <cmath>

namespace framework::apis {

LocalAchievements::LocalAchievements(std::string storeName) : _storeName(std::move(storeName)) {
    useAPICollection = false;
    useAPIPopup = false;
}

platform::Signal<bool>& LocalAchievements::loadAchievements() {
    const auto store = platform::LocalStore::getLocal(_storeName);
    for (const auto& record : achievementsList) {
        const platform::amf3::Value* stored = record->id.empty() ? nullptr : store->get(record->id);
        if (!stored) {
            // Without a stored value the record keeps the progress it already has.
            continue;
        }
        // The file is outside input: only a progress between 0 and 1 is taken.
        const std::optional<double> progress = stored->number();
        // std::clamp would let NaN through, so finiteness is tested first; a stored 1.5 becomes 1
        // and -0.2 becomes 0.
        if (progress && std::isfinite(*progress)) {
            record->progress = std::clamp(*progress, 0.0, 1.0);
        } else {
            platform::Trace::line("LocalAchievements: ignored the stored progress of '" +
                                  record->id + "'");
        }
    }
    store->flush();
    _answers.set(ANSWER_DELAY_MS, [this] { onLoadAchievements.dispatch(true); });
    return onLoadAchievements;
}

AbstractAchievements::SubmitSignal& LocalAchievements::submitAchievement(const std::string& name,
                                                                         double progress) {
    AchievementData* record = getByName(name);
    if (!record) {
        return onSubmitAchievement;
    }
    record->progress = progress;
    // Without an id there is no key to store under, so the progress lasts only in memory.
    if (!record->id.empty()) {
        const auto store = platform::LocalStore::getLocal(_storeName);
        store->set(record->id, progress);
        store->flush();
    }
    showAchievement(record);
    _answers.set(ANSWER_DELAY_MS, [this, name] { onSubmitAchievement.dispatch(name); });
    return onSubmitAchievement;
}

} // namespace framework::apis
