#include "framework/apis/LoginFlow.h"

#include "framework/apis/local/LocalAPI.h"
#include "framework/apis/local/LocalAchievements.h"
#include "platform/trace/Trace.h"

namespace framework::apis {

LoginFlow::LoginFlow(std::function<void()> createAchievements)
    : _createAchievements(std::move(createAchievements)) {}

LoginFlow::~LoginFlow() {
    stopListening();
}

bool LoginFlow::tryLogin(Callback callback, LoginServices services, std::int64_t timeoutMs) {
    if (_pending) {
        return false;
    }
    // An empty callback still makes a request that ends with one answer.
    _pending = callback ? std::move(callback) : Callback([](bool) {});
    _timeoutMs = timeoutMs;
    listenTo(services);
    _services = std::move(services);
    if (_services.api) {
        startTimeout();
        platform::Trace::line("tryLogin _api.login ");
        // Already listening while an earlier sign-in is unanswered: that answer serves this one.
        _services.api->onLogin.addOnce(this, &LoginFlow::onLogin);
        _services.api->login();
    } else {
        answer(false);
    }
    return true;
}

void LoginFlow::onLogin(bool success) {
    cancelTimeout();
    if (!success || !_services.api || !_services.api->isLoggedIn) {
        answer(false);
        return;
    }
    if (!_services.achievements) {
        fillHolder();
        answer(true);
        return;
    }
    startTimeout();
    if (_createAchievements) {
        const std::weak_ptr<bool> alive = _alive;
        _createAchievements();
        if (alive.expired()) {
            return;
        }
    }
    _services.achievements->loadAchievements().addOnce(this, &LoginFlow::onLoadAchievements);
}

void LoginFlow::onLoadAchievements(bool success) {
    cancelTimeout();
    if (success) {
        fillHolder();
    }
    answer(success);
}

void LoginFlow::fillHolder() {
    API::api = _services.api;
    API::achievements = _services.achievements;
    API::highscores = _services.highscores;
}

void LoginFlow::answer(bool result) {
    if (!_pending || _answering) {
        return;
    }
    // The request stays pending during its callback, so a new one made there
    // is refused; it ends however the callback returns, even by throwing, and
    // unless the callback destroyed the flow.
    struct EndRequest {
        LoginFlow& flow;
        std::weak_ptr<bool> alive;
        ~EndRequest() {
            if (!alive.expired()) {
                flow._answering = false;
                flow._pending = nullptr;
            }
        }
    };
    _answering = true;
    const Callback callback = _pending;
    const EndRequest end{*this, _alive};
    callback(result);
}

void LoginFlow::startTimeout() {
    // One time-out at a time: one left running would answer a later request early.
    cancelTimeout();
    _timeout = _timeouts.set(_timeoutMs, [this] { answer(false); });
}

void LoginFlow::cancelTimeout() {
    _timeouts.clear(_timeout);
}

void LoginFlow::listenTo(const LoginServices& services) {
    if (services.api != _heardAPI || services.achievements != _heardAchievements) {
        // Answers of objects the game no longer offers are not this request's.
        stopListening();
    }
    _heardAPI = services.api;
    _heardAchievements = services.achievements;
}

void LoginFlow::stopListening() {
    if (_heardAPI) {
        _heardAPI->onLogin.remove(this, &LoginFlow::onLogin);
    }
    if (_heardAchievements) {
        _heardAchievements->onLoadAchievements.remove(this, &LoginFlow::onLoadAchievements);
    }
}

void LoginFlow::logoutFromAPI() {
    if (!API::api || !API::api->isLoggedIn) {
        return;
    }
    API::api = std::make_shared<LocalAPI>();
    auto offline = std::make_shared<LocalAchievements>();
    API::achievements = offline;
    API::highscores = nullptr;
    API::cloudSaves = nullptr;
    if (_createAchievements) {
        _createAchievements();
    }
    offline->loadAchievements();
}

} // namespace framework::apis
