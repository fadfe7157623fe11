/*
 * Forwards scores and board requests to Google Play Games and turns its events into the inherited
 * signals. Submissions are counted because the score event carries only a status and cannot be
 * matched to a particular score; the listener stays until the count is back at zero. An open board
 * ends by dismissal or failure, and both lead to the same close signal.
 */
#include "framework/apis/google/GoogleHighscores.h"

#include "platform/native/NativeExtensions.h"
#include "platform/trace/Trace.h"

namespace framework::apis {

using platform::native::GamesExtension;
using platform::native::GamesStatus;

GoogleHighscores::GoogleHighscores() : _games(platform::native::NativeExtensions::games()) {
    usesNativeDisplay = true;
}

GoogleHighscores::~GoogleHighscores() {
    _games->scoreSubmitted.remove(this, &GoogleHighscores::onScoreSubmitted);
    _games->leaderboardDismissed.remove(this, &GoogleHighscores::onBoardClosed);
    _games->leaderboardFailed.remove(this, &GoogleHighscores::onBoardClosed);
}

platform::Signal<bool>& GoogleHighscores::submitHighscore(int score, const std::string& boardID) {
    // The listener goes on before the score is sent, so even an immediate answer is heard.
    _games->scoreSubmitted.add(this, &GoogleHighscores::onScoreSubmitted);
    ++_submitsInFlight;
    _games->submitScore(boardID, score, "", true);
    return onSubmitHighscore;
}

void GoogleHighscores::onScoreSubmitted(int status) {
    // Every submission in flight gets its answer; the listener goes with the last.
    if (--_submitsInFlight <= 0) {
        _submitsInFlight = 0;
        _games->scoreSubmitted.remove(this, &GoogleHighscores::onScoreSubmitted);
    }
    const bool success = status == GamesStatus::SUCCESS;
    platform::Trace::line(success ? "[GoogleHighscores.onSubmitScoreSucceeded]"
                                  : "[GoogleHighscores.onSubmitScoreFailed]");
    onSubmitHighscore.dispatch(success);
}

void GoogleHighscores::showHighscores(const std::string& boardID) {
    _games->leaderboardDismissed.add(this, &GoogleHighscores::onBoardClosed);
    _games->leaderboardFailed.add(this, &GoogleHighscores::onBoardClosed);
    _games->showLeaderboard(boardID, GamesExtension::TIME_SPAN_ALL_TIME);
    // Opening is announced without waiting for the service to confirm it; if the board then fails,
    // onCloseLeaderboard follows.
    onOpenLeaderboard.dispatch();
}

void GoogleHighscores::onBoardClosed() {
    // Both handlers go together, so the event that did not occur leaves no listener behind.
    _games->leaderboardDismissed.remove(this, &GoogleHighscores::onBoardClosed);
    _games->leaderboardFailed.remove(this, &GoogleHighscores::onBoardClosed);
    onCloseLeaderboard.dispatch();
}

} // namespace framework::apis
