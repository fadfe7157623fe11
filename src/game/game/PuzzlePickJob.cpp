/*
 * Runs a puzzle draw in the background and hands its result to `PuzzlePicker` on the calling side.
 * `whenPicked` starts or keeps a job, then either delivers at once or posts `poll`, which posts
 * itself again until the job is ready.
 */
#include "game/game/PuzzlePickJob.h"

#include "game/game/PuzzlePicker.h"
#include "platform/random/Random.h"

#include <cstdint>
#include <utility>

namespace game {

PuzzlePickJob::~PuzzlePickJob() {
    // The posted call holds `this`, so it must not outlive the job.
    platform::Time::clearTimeout(_poll);
}

void PuzzlePickJob::start() {
    PuzzleDraw draw = PuzzlePicker::nextDraw();
    // A finished pick that was not taken yet counts too.
    if (_job && draw.level() == _level) {
        return;
    }
    _level = draw.level();
    // 53 random bits: all that a draw of the shared source holds.
    const auto seed = static_cast<std::uint64_t>(platform::Random::shared().next() * 0x1p53);
    // The old job is ended before the new one is built.
    _job.reset();
    _job.emplace([draw = std::move(draw), seed](std::stop_token stop) {
        platform::Random random(seed);
        return draw.run([&random] { return random.next(); }, std::move(stop));
    });
}

void PuzzlePickJob::whenPicked(Done done) {
    start();
    _done = std::move(done);
    if (_job->ready()) {
        deliver();
    } else if (!platform::Time::isPending(_poll)) {
        _poll = platform::Time::post([this] { poll(); });
    }
}

void PuzzlePickJob::poll() {
    if (!_job) {
        return;
    }
    if (_job->ready()) {
        deliver();
    } else {
        _poll = platform::Time::post([this] { poll(); });
    }
}

void PuzzlePickJob::deliver() {
    // A look posted by an earlier call may still be waiting.
    platform::Time::clearTimeout(_poll);
    PuzzleDraw::Result pick = _job->take();
    _job.reset();
    PuzzlePicker::takePick(std::move(pick));
    // Taken out first: `done` may start the next pick, or end this job's owner.
    const Done done = std::move(_done);
    _done = nullptr;
    if (done) {
        done();
    }
}

} // namespace game
