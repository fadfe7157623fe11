/*
 * Answers silent and interactive sign-in with a failure signal and its own message, raised from a
 * zero-delay timeout; initialising keeps none of the options.
 */
#include "platform/native/DesktopSignIn.h"

namespace platform::native {

namespace {
constexpr const char* NO_ACCOUNT = "no Google account on this system";
constexpr const char* UNAVAILABLE = "Google sign-in is not available on this system";
} // namespace

void DesktopSignIn::initialise(const SignInOptions& /*options*/) {}

void DesktopSignIn::silentSignIn() {
    _answers.set(0, [this] { silentSignInFailed.dispatch(NO_ACCOUNT); });
}

void DesktopSignIn::signIn() {
    _answers.set(0, [this] { signInFailed.dispatch(UNAVAILABLE); });
}

} // namespace platform::native
