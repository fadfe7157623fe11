#pragma once

#include "platform/signals/Signal.h"

#include <string>
#include <vector>

namespace framework::apis {

/// Leaderboards: submits scores to boards and opens a board.
class AbstractHighscores {
public:
    AbstractHighscores() = default;
    AbstractHighscores(const AbstractHighscores&) = delete;
    AbstractHighscores& operator=(const AbstractHighscores&) = delete;
    virtual ~AbstractHighscores() = default;

    /// The service shows boards in its own window.
    bool usesNativeDisplay = false;
    int scoreDecimalPlaces = 0;

    /// For a service that loads a board's scores and its list of board ids;
    /// the services of this system load neither, so none dispatches these.
    platform::Signal<std::vector<double>> onLoadHighscores;
    platform::Signal<std::vector<std::string>> onLoadHighscoreBoards;
    /// The answer of `submitHighscore`.
    platform::Signal<bool> onSubmitHighscore;
    platform::Signal<> onOpenLeaderboard;
    platform::Signal<> onCloseLeaderboard;

    virtual platform::Signal<bool>& submitHighscore(int score = 0, const std::string& boardID = {});
    virtual void showHighscores(const std::string& /*boardID*/) {}
};

} // namespace framework::apis
