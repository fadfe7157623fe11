#pragma once

#include "framework/apis/abstracts/AbstractAPI.h"
#include "framework/apis/abstracts/AbstractAchievements.h"
#include "framework/apis/abstracts/AbstractCloudSaves.h"
#include "framework/apis/abstracts/AbstractHighscores.h"

#include <functional>
#include <memory>

namespace framework::apis {

/// The one way the game reaches its online services. Every member is empty
/// until set, and empty means "not available": callers test `achievements`
/// and `highscores` before each use.
class API {
public:
    using LoginCallback = std::function<void(bool)>;
    /// Starts a sign-in. Returns false, and never answers, while another is
    /// pending; otherwise returns true and answers exactly once: true only
    /// when the services below are set.
    using LoginMethod = std::function<bool(LoginCallback)>;
    using LogoutMethod = std::function<void()>;

    API() = delete;

    static inline LoginMethod loginMethod;
    /// Falls back to the offline services.
    static inline LogoutMethod logoutMethod;
    static inline std::shared_ptr<AbstractAPI> api;
    static inline std::shared_ptr<AbstractAchievements> achievements;
    static inline std::shared_ptr<AbstractHighscores> highscores;
    static inline std::shared_ptr<AbstractCloudSaves> cloudSaves;

    /// Publishes `owner`'s sign-in methods, unless methods are published
    /// already (a holder prepared beforehand keeps its own). Returns whether
    /// these were published.
    static bool publishLoginMethods(const void* owner, LoginMethod login, LogoutMethod logout);
    /// Clears the sign-in methods when `owner` published them; an owner that
    /// goes must call this, as the methods call into it.
    static void withdrawLoginMethods(const void* owner);

    /// Empties every member (for tests).
    static void reset();

private:
    static inline const void* _methodsOwner = nullptr;
};

} // namespace framework::apis
