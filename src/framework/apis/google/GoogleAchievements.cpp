/*
 * Keeps the local achievement records in step with Google Play Games: requests go out after a
 * short delay and answers arrive as extension events. Loading writes the reported states into the
 * records, while submitting only notes the intended progress, which takes effect once the service
 * confirms it. Listeners are attached for a request and detached when the last awaited answer is
 * in, as tracked by _loadsInFlight and _unlocksInFlight. Callers hear the results on the inherited
 * signals.
 */
#include "framework/apis/google/GoogleAchievements.h"

#include "platform/native/NativeExtensions.h"
#include "platform/time/Time.h"
#include "platform/trace/Trace.h"

#include <algorithm>

namespace framework::apis {

using platform::Trace;
using platform::native::GamesAchievement;
using platform::native::GamesStatus;

GoogleAchievements::GoogleAchievements() : _games(platform::native::NativeExtensions::games()) {
    useAPICollection = true;
    useAPIPopup = true;
}

GoogleAchievements::~GoogleAchievements() {
    _games->achievementsLoaded.remove(this, &GoogleAchievements::onAchievementsLoaded);
    _games->achievementUpdated.remove(this, &GoogleAchievements::onAchievementUpdated);
    _games->achievementsWindowDismissed.remove(this, &GoogleAchievements::onWindowDismissed);
}

platform::Signal<bool>& GoogleAchievements::loadAchievements() {
    _games->achievementsLoaded.add(this, &GoogleAchievements::onAchievementsLoaded);
    ++_loadsInFlight;
    // The delay gives the caller time to attach to the returned signal before an answer can
    // arrive.
    _requests.set(REQUEST_DELAY_MS, [this] { _games->loadAchievements(true); });
    return onLoadAchievements;
}

void GoogleAchievements::onAchievementsLoaded(
    const platform::native::AchievementsLoadResult& result) {
    // Every load in flight gets its answer; the listener goes with the last.
    if (--_loadsInFlight <= 0) {
        // Zero is the floor. If the count were left at -1, two new loads would raise it only to 1,
        // and the first answer would detach the listener while the second was still awaited.
        _loadsInFlight = 0;
        _games->achievementsLoaded.remove(this, &GoogleAchievements::onAchievementsLoaded);
    }
    Trace::line(result.message);
    if (result.status == GamesStatus::FAILURE) {
        Trace::line("onAchievementLoad failed");
        onLoadAchievements.dispatch(false);
        return;
    }
    if (result.status != GamesStatus::SUCCESS) {
        return; // neither answer: the sign-in's time-out answers for it
    }
    Trace::line("onAchievementLoad success");
    for (const GamesAchievement& reported : result.achievements) {
        applyLoaded(reported);
    }
    onLoadAchievements.dispatch(true);
}

void GoogleAchievements::applyLoaded(const GamesAchievement& reported) {
    AchievementData* record = getByID(reported.id);
    // Achievements that the service knows but the local list does not are skipped.
    if (!record) {
        return;
    }
    switch (reported.state) {
    case GamesAchievement::STATE_UNLOCKED:
        record->isHidden = false;
        record->progress = 1;
        break;
    case GamesAchievement::STATE_REVEALED:
        record->isHidden = false;
        record->progress = 0;
        break;
    case GamesAchievement::STATE_HIDDEN:
        record->isHidden = true;
        record->progress = 0;
        break;
    // An unknown state changes nothing here, though the step count below can still set the
    // progress.
    default:
        break;
    }
    // Step counts come from outside: a board without steps has no share to take.
    if (reported.type == GamesAchievement::TYPE_INCREMENTAL && record->progress != 1 &&
        reported.totalSteps > 0) {
        // The cast avoids integer division: 3 of 12 steps gives 0.25 instead of 0. The clamp
        // limits 15 of 12 steps to 1.
        record->progress =
            std::clamp(static_cast<double>(reported.currentSteps) / reported.totalSteps, 0.0, 1.0);
    }
}

AbstractAchievements::SubmitSignal& GoogleAchievements::submitAchievement(const std::string& name,
                                                                          double progress) {
    // Any progress other than exactly 1 leaves record null, and the call then returns without
    // sending or dispatching anything.
    AchievementData* record = progress == 1 ? getByName(name) : nullptr;
    if (!record || record->id.empty()) {
        return onSubmitAchievement;
    }
    const std::int64_t now = platform::Time::millis();
    // An unlock sent at 50000 ms blocks another for the same record up to and including 60000 ms
    // while it is unanswered.
    if (now - record->updateTimestamp > UNLOCK_GUARD_MS && record->progress != 1) {
        // The target is kept apart from progress, so an unlock that fails leaves the real progress
        // untouched.
        record->possibleProgress = 1;
        record->updateTimestamp = now;
        _games->achievementUpdated.add(this, &GoogleAchievements::onAchievementUpdated);
        _unlocksInFlight.insert(record->id);
        // The id is copied into the callback, which therefore does not need the record pointer
        // when it runs later.
        _requests.set(REQUEST_DELAY_MS,
                      [this, id = record->id] { _games->unlockAchievement(id, true); });
    }
    return onSubmitAchievement;
}

void GoogleAchievements::onAchievementUpdated(
    const platform::native::AchievementUpdateResult& result) {
    // Updates are matched by id, so one for an achievement that was not submitted here is ignored.
    const auto inFlight = _unlocksInFlight.find(result.achievementId);
    if (inFlight == _unlocksInFlight.end()) {
        return; // not an unlock of ours
    }
    _unlocksInFlight.erase(inFlight);
    if (_unlocksInFlight.empty()) {
        // While other ids are still waiting the listener has to stay, or their answers would be
        // lost.
        _games->achievementUpdated.remove(this, &GoogleAchievements::onAchievementUpdated);
    }
    // The record is looked up again by id; if none is found, even a successful status is answered
    // as a failure.
    AchievementData* record = getByID(result.achievementId);
    if (result.status == GamesStatus::SUCCESS && record) {
        record->progress = record->possibleProgress;
        record->updateTimestamp = 0;
        showAchievement(record);
        onSubmitAchievement.dispatch(record->name);
        return;
    }
    if (record) {
        record->updateTimestamp = 0;
    }
    // A failure is answered without a name, so listeners cannot tell from it which unlock failed.
    onSubmitAchievement.dispatch(std::nullopt);
}

void GoogleAchievements::showAchievements() {
    _games->achievementsWindowDismissed.add(this, &GoogleAchievements::onWindowDismissed);
    _games->showAchievements();
    onOpenAchievements.dispatch();
}

void GoogleAchievements::onWindowDismissed() {
    _games->achievementsWindowDismissed.remove(this, &GoogleAchievements::onWindowDismissed);
    onCloseAchievements.dispatch();
}

} // namespace framework::apis
