/*
 * Guards the shared sign-in slot, so that one owner at a time can fill and clear it.
 */
#include "framework/apis/API.h"

namespace framework::apis {

bool API::publishLoginMethods(const void* owner, LoginMethod login, LogoutMethod logout) {
    // The logout method alone marks the slot as taken.
    if (logoutMethod) {
        return false;
    }
    loginMethod = std::move(login);
    logoutMethod = std::move(logout);
    _methodsOwner = owner;
    return true;
}

void API::withdrawLoginMethods(const void* owner) {
    // Methods set without an owner leave a null here, which a null argument would otherwise match.
    if (owner && owner == _methodsOwner) {
        loginMethod = nullptr;
        logoutMethod = nullptr;
        _methodsOwner = nullptr;
    }
}

void API::reset() {
    loginMethod = nullptr;
    logoutMethod = nullptr;
    _methodsOwner = nullptr;
    api.reset();
    achievements.reset();
    highscores.reset();
    cloudSaves.reset();
}

} // namespace framework::apis
