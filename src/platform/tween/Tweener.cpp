/*
 * Keeps one list of running tweens for the whole process and moves them forward from step(). New
 * tweens enter through serial(), stamped with the current time, and leave when they finish or are
 * killed. Removing an entry is not enough to stop a tween that step() already holds in its
 * snapshot, so the kill paths also set the flag on the tween itself.
 */
#include "platform/tween/Tweener.h"

#include "platform/time/Time.h"

#include <algorithm>

namespace platform::tween {

namespace {
// Counts up from 1, so the first id handed out is not 0.
Tweener::Id nextId = 1;
}

// Built on the first call, so the list exists however early a tween is added.
std::vector<Tweener::Entry>& Tweener::entries() {
    static std::vector<Entry> list;
    return list;
}

Tweener::Id Tweener::to(const void* target, TweenStage stage, Tween::Callback onComplete) {
    std::vector<TweenStage> stages;
    stages.push_back(std::move(stage));
    return serial(target, std::move(stages), std::move(onComplete));
}

Tweener::Id Tweener::serial(const void* target, std::vector<TweenStage> stages,
                            Tween::Callback onComplete) {
    const Id id = nextId++;
    entries().push_back({id, std::make_shared<Tween>(target, std::move(stages),
                                                     std::move(onComplete), Time::millis())});
    return id;
}

void Tweener::remove(const Tween* tween) {
    auto& list = entries();
    std::erase_if(list, [tween](const Entry& entry) { return entry.tween.get() == tween; });
}

void Tweener::kill(Id id) {
    auto& list = entries();
    auto it = std::find_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; });
    if (it != list.end()) {
        // Flagged before it is erased: a snapshot in step() may still share this tween, and the
        // flag makes it skip the tween.
        it->tween->kill();
        list.erase(it);
    }
}

void Tweener::killTweensOf(const void* target) {
    std::erase_if(entries(), [target](const Entry& entry) {
        if (entry.tween->target() != target) {
            return false;
        }
        entry.tween->kill();
        return true;
    });
}

bool Tweener::isTweening(const void* target) {
    const auto& list = entries();
    return std::any_of(list.begin(), list.end(),
                       [target](const Entry& e) { return e.tween->target() == target; });
}

std::size_t Tweener::activeCount() {
    return entries().size();
}

void Tweener::step() {
    const std::int64_t now = Time::millis();
    // Callbacks may start and kill tweens, so the step walks a snapshot and
    // skips what was killed meanwhile; tweens started now wait for the next step.
    std::vector<std::shared_ptr<Tween>> snapshot;
    snapshot.reserve(entries().size());
    for (const Entry& entry : entries()) {
        snapshot.push_back(entry.tween);
    }
    // The snapshot's shared pointers keep each tween alive even when a callback erases its entry.
    for (const auto& tween : snapshot) {
        if (tween->isKilled() || !tween->advance(now)) {
            continue;
        }
        // Removed before the callback, so isTweening() and activeCount() no longer count this
        // tween while the callback runs.
        remove(tween.get());
        if (auto onComplete = tween->takeOnComplete()) {
            onComplete();
        }
    }
}

void Tweener::reset() {
    for (const Entry& entry : entries()) {
        entry.tween->kill();
    }
    entries().clear();
}

} // namespace platform::tween
