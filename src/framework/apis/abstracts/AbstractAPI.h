#pragma once

#include "platform/signals/Signal.h"

namespace framework::apis {

/// An online service the player signs in to.
class AbstractAPI {
public:
    AbstractAPI() = default;
    AbstractAPI(const AbstractAPI&) = delete;
    AbstractAPI& operator=(const AbstractAPI&) = delete;
    virtual ~AbstractAPI() = default;

    /// True once signed in; set before a true answer on `onLogin`.
    bool isLoggedIn = false;

    /// One answer for each `login` call. Listen before calling: a service
    /// that is signed in already, or cannot sign in, answers inside the call.
    platform::Signal<bool> onLogin;
    /// The service's own window opened and closed.
    platform::Signal<> onOpenAPI;
    platform::Signal<> onCloseAPI;

    virtual void login() {}
    virtual void cancelLogin() {}
    virtual void showAPI() {}
};

} // namespace framework::apis
