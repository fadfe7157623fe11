/*
 * Signs the player in through a chain of extension events and reports the outcome on onLogin.
 * login goes straight to initGames when an account is already signed in; otherwise it tries a
 * silent sign-in and, if that fails, an interactive one. Each successful sign-in leads to
 * initGames, whose connected or connectFailed event sets isLoggedIn. Outcomes of this chain are
 * dispatched by a timer, while the two early answers in login come inside the call.
 */
#include "framework/apis/google/GoogleAPI.h"

#include "platform/native/NativeExtensions.h"
#include "platform/trace/Trace.h"

namespace framework::apis {

using platform::Trace;
using platform::native::NativeExtensions;

GoogleAPI::GoogleAPI() : _signIn(NativeExtensions::signIn()), _games(NativeExtensions::games()) {}

GoogleAPI::~GoogleAPI() {
    // The extensions outlive this service; none of its handlers may stay on them.
    _signIn->silentSignInSucceeded.remove(this, &GoogleAPI::onSilentSigninSuccess);
    _signIn->silentSignInFailed.remove(this, &GoogleAPI::onSilentSigninFailure);
    _signIn->signInSucceeded.remove(this, &GoogleAPI::onSigninSuccess);
    _signIn->signInFailed.remove(this, &GoogleAPI::onSigninFailure);
    _games->connected.remove(this, &GoogleAPI::onConnectSuccess);
    _games->connectFailed.remove(this, &GoogleAPI::onConnectFailure);
    _games->achievementsWindowDismissed.remove(this, &GoogleAPI::onWindowDismissed);
}

void GoogleAPI::login() {
    Trace::line("login");
    // This answer is dispatched before login returns, so a listener has to be on onLogin
    // beforehand to hear it.
    if (isLoggedIn) {
        onLogin.dispatch(true);
        return;
    }
    // A system whose name contains this text is refused before the sign-in extension is set up.
    if (NativeExtensions::operatingSystem().find("Windows 10") != std::string::npos) {
        onLogin.dispatch(false);
        return;
    }
    platform::native::SignInOptions options;
    options.gamesSignIn = true;
    options.scopes = {GAMES_SCOPE};
    _signIn->initialise(options);

    // Adding a handler that is already listening adds nothing, so logins do not pile them up.
    _signIn->silentSignInSucceeded.add(this, &GoogleAPI::onSilentSigninSuccess);
    _signIn->silentSignInFailed.add(this, &GoogleAPI::onSilentSigninFailure);
    _signIn->signInSucceeded.add(this, &GoogleAPI::onSigninSuccess);
    _signIn->signInFailed.add(this, &GoogleAPI::onSigninFailure);

    const std::optional<std::string> account = _signIn->signedInAccount();
    Trace::line("Account: " + account.value_or("null"));
    if (account) {
        initGames();
    } else {
        _signIn->silentSignIn();
    }
}

void GoogleAPI::showAPI() {
    if (!isLoggedIn) {
        return;
    }
    // Listening starts before the window opens, so its dismissal cannot come too early to be
    // heard.
    _games->achievementsWindowDismissed.add(this, &GoogleAPI::onWindowDismissed);
    _games->showAchievements();
    onOpenAPI.dispatch();
}

void GoogleAPI::onWindowDismissed() {
    _games->achievementsWindowDismissed.remove(this, &GoogleAPI::onWindowDismissed);
    onCloseAPI.dispatch();
}

void GoogleAPI::onSilentSigninSuccess() {
    Trace::line("onSilentSigninSuccess");
    initGames();
}

void GoogleAPI::onSilentSigninFailure(const std::string& message) {
    Trace::line("onSilentSigninFailure " + message);
    // A failed silent attempt is not reported on onLogin; only the interactive attempt that
    // follows can end the login with a failure.
    _signIn->signIn();
}

void GoogleAPI::onSigninSuccess() {
    Trace::line("onSigninSuccess");
    initGames();
}

void GoogleAPI::onSigninFailure(const std::string& message) {
    Trace::line("onSigninFailure " + message);
    isLoggedIn = false;
    answerAfter(false, FAILURE_DELAY_MS);
}

void GoogleAPI::initGames() {
    Trace::line("initGames");
    // Both handlers are attached before initialise, so an answer given during that call is heard
    // too.
    _games->connected.add(this, &GoogleAPI::onConnectSuccess);
    _games->connectFailed.add(this, &GoogleAPI::onConnectFailure);
    _games->initialise();
}

void GoogleAPI::onConnectSuccess() {
    Trace::line("onConnectSuccess");
    // The flag changes at once but onLogin follows 2000 ms later, so showAPI already works in
    // between.
    isLoggedIn = true;
    answerAfter(true, SUCCESS_DELAY_MS);
}

void GoogleAPI::onConnectFailure() {
    isLoggedIn = false;
    answerAfter(false, FAILURE_DELAY_MS);
}

void GoogleAPI::answerAfter(bool success, std::int64_t delayMs) {
    // success is copied into the callback because the timer fires after this call has returned.
    _answers.set(delayMs, [this, success] { onLogin.dispatch(success); });
}

} // namespace framework::apis
