#pragma once

#include "platform/signals/Signal.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::native {

/// What a sign-in asks the account provider for.
struct SignInOptions {
    bool gamesSignIn = false;
    bool requestId = false;
    bool requestProfile = false;
    bool requestEmail = false;
    /// OAuth scopes, each a web address.
    std::vector<std::string> scopes;
};

/// The native Google sign-in of the device: silent and interactive sign-in,
/// each reported on a later event turn through the four result signals.
///
/// Credentials and tokens stay inside the implementation: nothing on this
/// interface hands them out.
class SignInExtension {
public:
    virtual ~SignInExtension() = default;

    virtual void initialise(const SignInOptions& options) = 0;
    /// A label for the account already signed in, fit for the developer's log
    /// (never a token, an e-mail address or an account id); none when signed out.
    virtual std::optional<std::string> signedInAccount() const = 0;
    virtual void silentSignIn() = 0;
    virtual void signIn() = 0;

    Signal<> silentSignInSucceeded;
    /// The provider's message, e.g. why no account could be used.
    Signal<const std::string&> silentSignInFailed;
    Signal<> signInSucceeded;
    Signal<const std::string&> signInFailed;
};

} // namespace platform::native
