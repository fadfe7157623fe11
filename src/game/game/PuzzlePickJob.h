#pragma once

#include "game/game/PuzzleDraw.h"
#include "platform/jobs/BackgroundJob.h"
#include "platform/time/Time.h"

#include <functional>
#include <optional>

namespace game {

/// Picks the run's next puzzle on a worker thread, so that no frame waits
/// for the generator: a day of four marchers and four clues without inverted
/// clues can keep it busy for a second.
///
/// The worker runs a PuzzleDraw made from the run state when the job starts,
/// with a random stream of its own seeded from the shared one. It shares
/// nothing else with the game thread; its result comes back through the job's
/// future and is taken on the game thread, where PuzzlePicker makes it the
/// run's. Destroying the job stops the pick and waits for the worker.
class PuzzlePickJob {
public:
    using Done = std::function<void()>;

    PuzzlePickJob() = default;
    ~PuzzlePickJob();
    PuzzlePickJob(const PuzzlePickJob&) = delete;
    PuzzlePickJob& operator=(const PuzzlePickJob&) = delete;

    /// Starts picking for the run's day and mode as they stand, unless a
    /// pick for them already runs.
    void start();
    /// Makes the pick for the run's day and mode the run's puzzle and then
    /// calls `done`: at once when the pick is there, otherwise on the first
    /// turn of the loop after it is. A pick started for another level is
    /// dropped for a new one; a later call replaces an earlier `done`.
    void whenPicked(Done done);
    /// A pick runs, or waits to be taken.
    bool pending() const { return _job.has_value(); }

private:
    void poll();
    void deliver();

    PuzzleDraw::Level _level;
    std::optional<platform::jobs::BackgroundJob<PuzzleDraw::Result>> _job;
    Done _done;
    /// The last look at the job that was posted.
    platform::Time::Id _poll = 0;
};

} // namespace game
