#pragma once

#include <cstdint>

namespace framework::kine {

class KinePlayer;

/// The one animation clock of every Kine player: it keeps the list of live
/// players and, once per screen update, hands each the milliseconds that
/// passed, at most MAX_STEP.
class KinePlayerController final {
public:
    /// The longest step handed out, so one hitch never jumps animations far.
    static constexpr double MAX_STEP = 100;

    /// False while the app is in the background: steps hand out nothing.
    static inline bool enabled = true;

    KinePlayerController() = delete;

    /// Puts `player` at the end of the list; the player's constructor calls it.
    static void addPlayer(KinePlayer& player);
    /// Takes `player` out of the list; its `destroy` calls it. Safe during a step.
    static void removePlayer(KinePlayer& player);
    /// Forgets every player at once.
    static void clearPlayers();

    /// One clock step at the frame clock time `now` (milliseconds): the time
    /// since the last step, capped, goes to every player in registration order.
    /// A step asked for by a listener inside a step does nothing.
    static void timeStep(std::uint32_t now);
    /// One clock step at the frame clock's time of this screen update.
    static void timeStep();
    /// Forgets the last time, so that the next step is 0 ms.
    static void resetTime() { _lastTime = 0; }

    static KinePlayer* firstPlayer() { return _playersHead; }

private:
    static bool isListed(const KinePlayer& player);

    static inline KinePlayer* _playersHead = nullptr;
    static inline KinePlayer* _playersTail = nullptr;
    /// The next player of a step in progress, moved on when that player leaves.
    static inline KinePlayer* _stepNext = nullptr;
    static inline bool _stepping = false;
    static inline std::uint32_t _lastTime = 0;
};

} // namespace framework::kine
