/*
 * Checks that call() runs press listeners in the order they were added until one returns true, and
 * that a listener may alter or destroy the group while it is being called. Listeners append their
 * names to a vector that the test then compares, so order and omissions both show. In the second
 * test a popup shares the test's owning pointer to the group, which lets its destructor tell a
 * living group from one already gone.
 */
#include "framework/control/PressListenerGroup.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using framework::PressListenerGroup;
using platform::ListenerKey;

namespace {

/// A popup that listens for the press and leaves the group, if there still is one, when it closes.
class Popup {
public:
    // The group must exist here, as it is used at once. The key is made from this popup's address,
    // so the destructor can remove exactly this listener.
    Popup(std::unique_ptr<PressListenerGroup>& group, std::vector<std::string>& heard)
        : _group(group) {
        group->addListener(ListenerKey(this), [this, &heard] {
            // The name is read through the popup itself, so the listener must not run once the
            // popup is destroyed.
            heard.push_back(_name);
            return false;
        });
    }
    ~Popup() {
        if (_group) {
            _group->removeListener(ListenerKey(this));
        }
    }

private:
    // This refers to the owning pointer, not to the group, so that a group reset by someone else
    // reads as null in the destructor.
    std::unique_ptr<PressListenerGroup>& _group;
    std::string _name = "popup";
};

} // namespace

TEST(PressListenerGroup, ListenersRunInOrderUntilOneHandlesThePress) {
    PressListenerGroup group;
    std::vector<std::string> heard;
    const auto listener = [&](std::string name, bool handles) {
        return [&heard, name, handles] {
            heard.push_back(name);
            return handles;
        };
    };
    group.addListener(ListenerKey(&group, 1), listener("first", false));
    group.addListener(ListenerKey(&group, 2), listener("second", false));
    // The key of "first" is used again: the group keeps both entries, and the later one takes its
    // place after "second".
    group.addListener(ListenerKey(&group, 1), listener("first again", true));
    group.addListener(ListenerKey(&group, 3), listener("never", false));
    EXPECT_TRUE(group.call());
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "first again"}));

    heard.clear();
    group.removeListener(ListenerKey(&group, 1));
    EXPECT_EQ(group.numListeners(), 2u) << "every occurrence goes";
    EXPECT_FALSE(group.call());
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "never"}));
}

TEST(PressListenerGroup, AListenerMayChangeOrDestroyTheGroup) {
    // The first listener closes the popup listening after it, in each of these ways;
    // the popup is not called once it is gone, nor a listener added meanwhile.
    struct Case {
        const char* name;
        std::function<void(std::unique_ptr<PressListenerGroup>&, std::unique_ptr<Popup>&)> close;
    };
    const Case cases[] = {
        {"the popup leaves the group",
         [](auto&, auto& popup) {
             popup.reset();
         }},
        {"the group is cleared",
         [](auto& group, auto&) {
             group->clearListeners();
         }},
        {"the group is destroyed",
         [](auto& group, auto&) {
             group.reset();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto group = std::make_unique<PressListenerGroup>();
        std::vector<std::string> heard;
        std::unique_ptr<Popup> popup;
        int added = 0;
        group->addListener(ListenerKey(&heard), [&] {
            heard.push_back("closer");
            group->addListener(ListenerKey(&added), [&] {
                heard.push_back("added");
                return false;
            });
            c.close(group, popup);
            return false;
        });
        popup = std::make_unique<Popup>(group, heard);
        // The raw pointer is taken beforehand because the last case empties the unique_ptr while
        // call() is still running.
        PressListenerGroup* const called = group.get();
        EXPECT_FALSE(called->call());
        EXPECT_EQ(heard, std::vector<std::string>{"closer"});
    }
}
