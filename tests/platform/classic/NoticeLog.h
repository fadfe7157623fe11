#pragma once

#include "platform/classic/DisplayObject.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace classic_test {

/// Logs the stage notices of the objects it watches ("a+" on joining, "a-" on
/// leaving) and runs the action set for a notice the first time it comes.
/// It must outlive what it watches.
class NoticeLog {
public:
    void watch(platform::classic::DisplayObject& object) {
        listen(object.addedToStage, object.name + "+");
        listen(object.removedFromStage, object.name + "-");
    }

    std::vector<std::string> entries;
    std::map<std::string, std::function<void()>> actions;

private:
    void listen(platform::Signal<>& signal, std::string notice) {
        signal.add(platform::ListenerKey(this), [this, notice = std::move(notice)] {
            entries.push_back(notice);
            if (const auto it = actions.find(notice); it != actions.end()) {
                const auto action = std::move(it->second);
                actions.erase(it);
                action();
            }
        });
    }
};

} // namespace classic_test
