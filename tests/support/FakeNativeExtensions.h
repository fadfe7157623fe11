/*
 * Replaces the native sign-in and games services in tests: requests are recorded in public fields,
 * and answers follow a script the test can change between calls. Answers wait in a TimeoutGroup
 * with no delay, so a result signal comes on a later turn of Time and not inside the request, and
 * a test has to run Time to receive it. FakeNativeExtensions puts both fakes in place for the
 * whole process and removes them when it is destroyed.
 */
#pragma once

#include "platform/native/GamesExtension.h"
#include "platform/native/NativeExtensions.h"
#include "platform/native/SignInExtension.h"
#include "platform/time/TimeoutGroup.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

/// A scripted Google sign-in: each request answers on a later turn as the
/// script says, or not at all. Tests may also dispatch the result signals directly.
class FakeSignIn final : public platform::native::SignInExtension {
public:
    enum class Outcome { Succeed, Fail, NoAnswer };

    // What signedInAccount reports. A successful answer does not fill it in, so a test that needs
    // an account after signing in must set it.
    std::optional<std::string> account;
    Outcome silentOutcome = Outcome::Fail;
    Outcome interactiveOutcome = Outcome::Fail;
    std::string failureMessage = "cancelled";

    std::vector<platform::native::SignInOptions> initialisations;
    int silentCalls = 0;
    int interactiveCalls = 0;

    void initialise(const platform::native::SignInOptions& options) override {
        initialisations.push_back(options);
    }
    std::optional<std::string> signedInAccount() const override { return account; }
    void silentSignIn() override {
        ++silentCalls;
        answer(silentOutcome, silentSignInSucceeded, silentSignInFailed);
    }
    void signIn() override {
        ++interactiveCalls;
        answer(interactiveOutcome, signInSucceeded, signInFailed);
    }

private:
    // The queued callback keeps a reference to the signal, so pass signals that live as long as
    // this object. The outcome is read here, at the request, and later script changes do not alter
    // an answer under way.
    void answer(Outcome outcome, platform::Signal<>& success,
                platform::Signal<const std::string&>& failure) {
        if (outcome == Outcome::Succeed) {
            _answers.set(0, [&success] { success.dispatch(); });
        } else if (outcome == Outcome::Fail) {
            // Unlike the outcome, the message is read when the answer fires, so a change made
            // before that turn shows.
            _answers.set(0, [this, &failure] { failure.dispatch(failureMessage); });
        }
    }
    // Owned by the fake, so answers still pending are cancelled with it and do not run on a
    // destroyed object.
    platform::TimeoutGroup _answers;
};

/// A scripted Google Play Games service. Every scripted answer comes on a
/// later turn; an empty script entry means no answer, for tests that answer
/// by dispatching the signals themselves.
class FakeGames final : public platform::native::GamesExtension {
public:
    // True answers with connected, false with connectFailed, and empty with neither.
    std::optional<bool> connects = true;
    std::optional<platform::native::AchievementsLoadResult> loadResult =
        platform::native::AchievementsLoadResult{platform::native::GamesStatus::SUCCESS, "ok", {}};
    std::optional<int> unlockStatus = platform::native::GamesStatus::SUCCESS;
    std::optional<int> scoreStatus = platform::native::GamesStatus::SUCCESS;

    struct Score {
        std::string boardId;
        std::int64_t score;
        std::string tag;
        // Recorded for the test to check; the scripted answer comes on a later turn either way.
        bool immediate;
    };

    int initialisations = 0;
    std::vector<bool> loads; // forceReload of each
    std::vector<std::string> unlocks;
    std::vector<Score> scores;
    int achievementWindows = 0;
    std::vector<std::pair<std::string, int>> leaderboardWindows;

    void initialise() override {
        ++initialisations;
        if (connects) {
            // Copies the scripted value, so changing `connects` after the call affects later calls
            // and not this answer.
            later([this, ok = *connects] { (ok ? connected : connectFailed).dispatch(); });
        }
    }
    void loadAchievements(bool forceReload) override {
        loads.push_back(forceReload);
        if (loadResult) {
            later([this, result = *loadResult] { achievementsLoaded.dispatch(result); });
        }
    }
    // The immediate flag is dropped here, while submitScore keeps it.
    void unlockAchievement(const std::string& id, bool /*immediate*/) override {
        unlocks.push_back(id);
        if (unlockStatus) {
            // Pairs the scripted status with the requested id, so a listener can tell which unlock
            // is being answered.
            later([this, result = platform::native::AchievementUpdateResult{*unlockStatus, id}] {
                achievementUpdated.dispatch(result);
            });
        }
    }
    void showAchievements() override { ++achievementWindows; }
    void submitScore(const std::string& boardId, std::int64_t score, const std::string& tag,
                     bool immediate) override {
        scores.push_back({boardId, score, tag, immediate});
        if (scoreStatus) {
            later([this, status = *scoreStatus] { scoreSubmitted.dispatch(status); });
        }
    }
    void showLeaderboard(const std::string& boardId, int timeSpan) override {
        leaderboardWindows.emplace_back(boardId, timeSpan);
    }

private:
    void later(std::function<void()> callback) { _answers.set(0, std::move(callback)); }
    platform::TimeoutGroup _answers;
};

/// Installs a fresh pair of fakes as the process's native extensions for one test.
struct FakeNativeExtensions {
    // Kept under their concrete types, so a test can change the script and read the records after
    // installing them.
    std::shared_ptr<FakeSignIn> signIn = std::make_shared<FakeSignIn>();
    std::shared_ptr<FakeGames> games = std::make_shared<FakeGames>();

    FakeNativeExtensions() { platform::native::NativeExtensions::install(signIn, games); }
    ~FakeNativeExtensions() { platform::native::NativeExtensions::reset(); }
    // A copy would reset the process's extensions when it went away, while the first object still
    // relied on them.
    FakeNativeExtensions(const FakeNativeExtensions&) = delete;
    FakeNativeExtensions& operator=(const FakeNativeExtensions&) = delete;
};

} // namespace testing_support
