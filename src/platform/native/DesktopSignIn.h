#pragma once

#include "platform/native/SignInExtension.h"
#include "platform/time/TimeoutGroup.h"

namespace platform::native {

/// The sign-in of a desktop system, which has no Google account service: it
/// behaves as a provider that no user is signed in to and that cannot be
/// reached, so every sign-in fails on a later turn.
class DesktopSignIn final : public SignInExtension {
public:
    void initialise(const SignInOptions& options) override;
    std::optional<std::string> signedInAccount() const override { return std::nullopt; }
    void silentSignIn() override;
    void signIn() override;

private:
    TimeoutGroup _answers;
};

} // namespace platform::native
