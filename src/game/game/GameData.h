#pragma once

#include "framework/utils/CryptInt.h"
#include "game/logic/GeneratorResults.h"
#include "platform/bytes/ByteArray.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

/// The run state: day, moves, whistles, hard-mode clock, mode, best days,
/// finished runs, mute, and the current puzzle with the marchers'
/// arrangement. It outlives the screens, so it is static.
///
/// Save slot 0 holds eleven AMF3 values, each written on its own: the nine
/// numbers in the order declared below as CryptInt objects, then the puzzle
/// (or null) and the arrangement (an array of integers, or null). The class
/// aliases of CryptInt and of the puzzle classes must be registered before
/// the first `load`.
class GameData {
public:
    static constexpr std::int32_t MODE_NONE = 0;
    static constexpr std::int32_t MODE_NORMAL = 1;
    static constexpr std::int32_t MODE_HARD = 2;

    // Made once and never replaced: writers set their value.
    static framework::CryptInt currentScore; // the day being played, from 1
    static framework::CryptInt currentMoves;
    static framework::CryptInt currentWhistles; // 0 or 1
    static framework::CryptInt currentTime;     // hard-mode clock, in ms
    static framework::CryptInt currentMode;
    static framework::CryptInt bestScore; // best normal day; 0 = none yet
    static framework::CryptInt bestScoreHard;
    static framework::CryptInt gamesPlayed; // finished runs
    static framework::CryptInt mute;        // 1 = muted

    /// Null between a solved day and the next pick.
    static std::shared_ptr<logic::GeneratorResults> currentPuzzle;
    /// Entry k is the id of the marcher in drag slot k; shared with the puzzle
    /// picker and the drag controller, which change it in place.
    static std::shared_ptr<std::vector<std::int32_t>> currentOrder;

    /// A fresh run: day 1; moves, whistles, clock and mode 0; no puzzle. The
    /// best days, finished runs and mute are kept.
    static void clearPuzzle();

    /// Restores the run from slot 0. Each field takes its value as soon as it
    /// is read. A slot that cannot be read is copied to a backup store and
    /// then emptied; the fields read before the fault keep their new values.
    /// A restored run that does not hold together (mode, day, puzzle,
    /// arrangement) comes back without its puzzle.
    static void load();

    /// Writes the run to slot 0 and flushes it.
    static void save();

    /// Every field back to its value at start (for tests).
    static void reset();

    /// The local store that keeps copies of unreadable slots, newest last.
    static constexpr const char* BACKUP_STORE = "saveDataDamaged";

private:
    static bool readSlot(platform::ByteArray& slot);
    static void keepDamagedSlot(const platform::ByteArray& slot);
    static void checkRestoredRun();
};

} // namespace game
