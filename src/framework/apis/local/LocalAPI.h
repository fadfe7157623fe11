#pragma once

#include "framework/apis/abstracts/AbstractAPI.h"

namespace framework::apis {

/// The offline service: never signed in; a sign-in fails inside the call.
class LocalAPI : public AbstractAPI {
public:
    void login() override { onLogin.dispatch(false); }
};

} // namespace framework::apis
