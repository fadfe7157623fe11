#pragma once

#include "framework/apis/abstracts/AbstractHighscores.h"
#include "platform/native/GamesExtension.h"

#include <memory>

namespace framework::apis {

/// Leaderboards on Google Play Games, shown in the service's own window.
class GoogleHighscores : public AbstractHighscores {
public:
    GoogleHighscores();
    ~GoogleHighscores() override;

    /// Submits at once, with an empty score tag.
    platform::Signal<bool>& submitHighscore(int score = 0,
                                            const std::string& boardID = {}) override;
    /// Opens the board's all-time window.
    void showHighscores(const std::string& boardID) override;

private:
    void onScoreSubmitted(int status);
    void onBoardClosed();

    std::shared_ptr<platform::native::GamesExtension> _games;
    int _submitsInFlight = 0;
};

} // namespace framework::apis
