#pragma once

#include "framework/apis/abstracts/AbstractAPI.h"
#include "platform/native/GamesExtension.h"
#include "platform/native/SignInExtension.h"
#include "platform/time/TimeoutGroup.h"

#include <memory>
#include <string>

namespace framework::apis {

/// Sign-in with a Google account (silently first, interactively when that
/// fails), then a connection to Google Play Games; the answer follows after a
/// fixed delay. Both steps go through the process's native extensions.
class GoogleAPI : public AbstractAPI {
public:
    /// The one OAuth scope asked for: Google Play Games.
    static constexpr const char* GAMES_SCOPE = "https://www.googleapis.com/auth/games";
    static constexpr std::int64_t SUCCESS_DELAY_MS = 2000;
    static constexpr std::int64_t FAILURE_DELAY_MS = 1000;

    GoogleAPI();
    ~GoogleAPI() override;

    void login() override;
    /// Opens the games service's achievements window, when signed in.
    void showAPI() override;

private:
    void onSilentSigninSuccess();
    void onSilentSigninFailure(const std::string& message);
    void onSigninSuccess();
    void onSigninFailure(const std::string& message);
    void onConnectSuccess();
    void onConnectFailure();
    void onWindowDismissed();
    void initGames();
    void answerAfter(bool success, std::int64_t delayMs);

    std::shared_ptr<platform::native::SignInExtension> _signIn;
    std::shared_ptr<platform::native::GamesExtension> _games;
    platform::TimeoutGroup _answers;
};

} // namespace framework::apis
