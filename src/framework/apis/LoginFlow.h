#pragma once

#include "framework/apis/API.h"
#include "platform/time/TimeoutGroup.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace framework::apis {

/// The service objects a game offers for a sign-in; any may be null.
struct LoginServices {
    std::shared_ptr<AbstractAPI> api;
    std::shared_ptr<AbstractAchievements> achievements;
    std::shared_ptr<AbstractHighscores> highscores;
};

/// The game's sign-in: signs in to the service, loads the achievements and
/// only then fills the `API` holder. One request is pending at a time, and it
/// ends with exactly one answer, under a time-out at each of the two stages.
///
/// A service that answers after its request timed out is still heard: its
/// success loads the achievements and fills the holder, so the services are
/// there for later requests; the answer goes to whichever request is pending
/// by then, if any.
class LoginFlow {
public:
    using Callback = API::LoginCallback;
    static constexpr std::int64_t DEFAULT_TIMEOUT_MS = 10000;

    /// `createAchievements` registers the game's achievements; it runs before
    /// every load.
    explicit LoginFlow(std::function<void()> createAchievements);
    ~LoginFlow();
    LoginFlow(const LoginFlow&) = delete;
    LoginFlow& operator=(const LoginFlow&) = delete;

    /// Starts a sign-in with `services`. Returns false, and never calls
    /// `callback`, while another request is pending (also from inside the
    /// answer's callback). Otherwise returns true and calls `callback` exactly
    /// once, now or later: true when the holder has been filled, false on any
    /// failure or after `timeoutMs` at either stage.
    bool tryLogin(Callback callback, LoginServices services,
                  std::int64_t timeoutMs = DEFAULT_TIMEOUT_MS);

    /// Replaces a signed-in holder's services with the offline ones and loads
    /// their achievements, without waiting for the answer.
    void logoutFromAPI();

    bool isPending() const { return static_cast<bool>(_pending); }

private:
    void onLogin(bool success);
    void onLoadAchievements(bool success);
    void fillHolder();
    void answer(bool result);
    void startTimeout();
    void cancelTimeout();
    void listenTo(const LoginServices& services);
    void stopListening();

    std::function<void()> _createAchievements;
    LoginServices _services;
    /// The objects whose answers this flow is listening for.
    std::shared_ptr<AbstractAPI> _heardAPI;
    std::shared_ptr<AbstractAchievements> _heardAchievements;
    Callback _pending;
    bool _answering = false;
    std::int64_t _timeoutMs = DEFAULT_TIMEOUT_MS;
    platform::TimeoutGroup _timeouts;
    platform::TimeoutGroup::Id _timeout = 0;
    /// Gone with the flow, which an answer's callback may destroy.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace framework::apis
