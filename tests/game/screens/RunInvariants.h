#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {
class GameplayScreen;
}

namespace screentest {

/// What must hold whatever a player does, at any moment: the stored save
/// decodes and holds a sound run, and the screen never leaves the player
/// without something to press for long. Each check returns what is wrong,
/// or "" when all holds.
class RunInvariants {
public:
    /// Game time within which a button, the feed or an overlay's button answers.
    static constexpr std::int64_t MAX_SILENT_MS = 20000;

    /// The save as the file on disk holds it: it decodes, its numbers are
    /// in range, the best days and finished runs never go down, and a saved
    /// puzzle comes with an arrangement of exactly its marchers.
    std::string checkStoredRun();

    /// After every frame, at game time `nowMs`; `buttonHeld` whether the
    /// player's button is down or a release of it may not have reached the
    /// stage yet (a quick tap's reaches it a turn after the player let go). A move counts only on
    /// the game page of a running day, a drag lasts only while its button is held on the game page
    /// with the controller enabled, the run's arrangement is the band's on the game page, an
    /// overlay flag means an overlay shows, and something answers within MAX_SILENT_MS.
    std::string checkFrame(const game::GameplayScreen& screen, bool buttonHeld, std::int64_t nowMs);

    /// Trace lines, taken out of `lines`: none may report that the game found
    /// its own state broken (a save it cannot use, a band it cannot drag, a
    /// day without a puzzle).
    std::string checkTraces(std::vector<std::string>& lines);

    /// The app started again or came back from the background: the silence
    /// counts from `nowMs` and moves are counted from the restored run.
    void restarted(std::int64_t nowMs);

private:
    std::int32_t _bestScore = 0;
    std::int32_t _bestScoreHard = 0;
    std::int32_t _gamesPlayed = 0;
    std::int32_t _moves = -1;
    std::int64_t _lastAnswerMs = 0;
};

} // namespace screentest
