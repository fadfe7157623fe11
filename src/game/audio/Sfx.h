#pragma once

namespace game {

/// Plays the game's short effects on the effects track, when there is one.
class Sfx {
public:
    Sfx() = delete;
    static void play(int id);
    /// The effects track's looping long sound (carrying a marcher).
    static void startLoop(int id);
    static void stopLoop();
};

} // namespace game
