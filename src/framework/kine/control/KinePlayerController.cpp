/*
 * Keeps the players in a doubly linked list threaded through their own _prevPlayer and
 * _nextPlayer, and walks it on each timeStep to hand out the milliseconds since the last one. All
 * state is static, so there is one list and one clock. Players may leave the list while a step
 * runs, which is why the walk holds its place in _stepNext and not in a local.
 */
#include "framework/kine/control/KinePlayerController.h"

#include "framework/kine/player/KinePlayer.h"
#include "framework/utils/FrameTime.h"

#include <algorithm>

namespace framework::kine {

// The head test finds a lone player, whose links are both null although it is listed.
bool KinePlayerController::isListed(const KinePlayer& player) {
    return player._prevPlayer || player._nextPlayer || _playersHead == &player;
}

void KinePlayerController::addPlayer(KinePlayer& player) {
    if (isListed(player)) {
        return;
    }
    player._prevPlayer = _playersTail;
    player._nextPlayer = nullptr;
    if (_playersTail) {
        _playersTail->_nextPlayer = &player;
    } else {
        _playersHead = &player;
    }
    _playersTail = &player;
}

void KinePlayerController::removePlayer(KinePlayer& player) {
    if (!isListed(player)) {
        return;
    }
    // Must run before the links are cleared below, or a step in progress would lose the rest of
    // the list.
    if (_stepNext == &player) {
        _stepNext = player._nextPlayer;
    }
    if (player._prevPlayer) {
        player._prevPlayer->_nextPlayer = player._nextPlayer;
    } else {
        _playersHead = player._nextPlayer;
    }
    if (player._nextPlayer) {
        player._nextPlayer->_prevPlayer = player._prevPlayer;
    } else {
        _playersTail = player._prevPlayer;
    }
    // Clear the player's own links too: a player taken out twice, or
    // destroyed after clearPlayers, must not rewire the list.
    player._prevPlayer = nullptr;
    player._nextPlayer = nullptr;
}

void KinePlayerController::clearPlayers() {
    for (KinePlayer* player = _playersHead; player;) {
        KinePlayer* next = player->_nextPlayer;
        player->_prevPlayer = nullptr;
        player->_nextPlayer = nullptr;
        player = next;
    }
    _playersHead = nullptr;
    _playersTail = nullptr;
    // Makes a step in progress end after the current player.
    _stepNext = nullptr;
}

void KinePlayerController::timeStep() {
    timeStep(static_cast<std::uint32_t>(FrameTime::timeInt()));
}

void KinePlayerController::timeStep(std::uint32_t now) {
    if (_stepping) {
        return;
    }
    if (!enabled) {
        // The time is noted even while disabled, so the pause is not handed out on return.
        _lastTime = now;
        return;
    }
    if (_lastTime == 0) {
        _lastTime = now;
    }
    // Unsigned subtraction survives a wrap of the clock: from 4294967290 to 10 is 16 ms. A gap of
    // 350 ms is cut to 100.
    const double step = std::min(MAX_STEP, static_cast<double>(now - _lastTime));
    _lastTime = now;
    // A player's listeners may destroy any player, so the walk keeps its next
    // player where removePlayer can move it on.
    _stepping = true;
    for (KinePlayer* player = _playersHead; player; player = _stepNext) {
        _stepNext = player->_nextPlayer;
        player->update(step);
    }
    _stepNext = nullptr;
    _stepping = false;
}

} // namespace framework::kine
