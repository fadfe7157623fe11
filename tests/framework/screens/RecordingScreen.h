/*
 * A screen for checking the order in which a ScreenManager calls its screens. Hooks go through
 * write() into a log shared with the test, and callbacks let the test act from inside a hook, for
 * example to destroy the manager. Updates are counted but not logged.
 */
#pragma once

#include "framework/screens/screens/AbstractScreen.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace screentest {

using Log = std::vector<std::string>;

/// A screen that writes each hook it gets into a shared log as
/// "name.hook(other)", "-" standing for no other screen. With `holdLoad` its
/// load waits until `finishLoad`.
class RecordingScreen : public framework::AbstractScreen {
public:
    RecordingScreen(std::string name, Log& log, bool loads = true, bool holdLoad = false)
        : name(std::move(name)), holdLoad(holdLoad), _log(log) {
        shouldLoad = loads;
    }

    const std::string name;
    // Read when load() runs, so a test may change it between two visits.
    bool holdLoad;
    int updates = 0;
    int runningUpdates = 0;
    int resizes = 0;
    std::function<void()> onUpdate;
    std::function<void()> onResized;
    std::function<void()> onUnload;
    std::function<void()> onExitFinish;
    /// Called with each entry once it is in the log.
    std::function<void(const std::string& entry)> onEntry;

    bool loading() const { return static_cast<bool>(_pendingLoad); }
    // Empties the member before calling, so loading() is already false while the entry hooks run.
    // Call it only while loading() is true: an empty function throws std::bad_function_call.
    void finishLoad() { std::exchange(_pendingLoad, nullptr)(); }

    void load() override {
        write("load");
        if (holdLoad) {
            _pendingLoad = [this] {
                AbstractScreen::load();
            };
        } else {
            AbstractScreen::load();
        }
    }
    void unload() override {
        write("unload");
        // Runs before the base call, so the callback sees the screen as it was before the base
        // unload.
        if (onUnload) {
            onUnload();
        }
        AbstractScreen::unload();
    }
    void enterStart(AbstractScreen* other) override { write("enterStart", other); }
    void enterFinish(AbstractScreen* other) override { write("enterFinish", other); }
    void exitStart(AbstractScreen* other) override { write("exitStart", other); }
    void exitFinish(AbstractScreen* other) override {
        write("exitFinish", other);
        if (onExitFinish) {
            onExitFinish();
        }
    }
    void addToDisplay(bool addToTop) override { write(addToTop ? "addToDisplay" : "addBelow"); }
    void removeFromDisplay() override { write("removeFromDisplay"); }
    void transitionUpdate() override { write("transitionUpdate"); }
    void update() override {
        ++updates;
        runningUpdates += isRunning ? 1 : 0;
        if (onUpdate) {
            onUpdate();
        }
    }
    void onResize() override {
        ++resizes;
        write("onResize");
        if (onResized) {
            onResized();
        }
    }

private:
    void write(const std::string& hook) {
        _log.push_back(name + "." + hook);
        // The entry refers into the log. A callback must be done with it before adding to the log,
        // which may move the strings.
        if (onEntry) {
            onEntry(_log.back());
        }
    }
    void write(const std::string& hook, AbstractScreen* other) {
        // A null screen and one of another class both give "-".
        auto* recording = dynamic_cast<RecordingScreen*>(other);
        write(hook + "(" + (recording ? recording->name : "-") + ")");
    }

    Log& _log;
    std::function<void()> _pendingLoad;
};

} // namespace screentest
