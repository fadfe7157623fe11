#pragma once

#include "game/QVGame.h"

namespace game {

/// The store edition: the store's links and the games service's leaderboard
/// and achievement ids written into QVConfig, and Google sign-in with its
/// achievements and leaderboards as the online services. On a desktop
/// system the sign-in goes to the native stand-ins, which never succeed, so
/// the game runs offline.
class QVGameAndPlay : public QVGame {
protected:
    void init() override;
    void setupAPI() override;
    /// The twelve day achievements, each QVConfig name with its service id.
    void createAchievements() override;
};

} // namespace game
