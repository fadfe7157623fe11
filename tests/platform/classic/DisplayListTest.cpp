/*
 * Exercises the display tree: coordinate conversion, stage notices, lifetimes and the refusal of
 * cycles. Containers do not own their children, so the tests hold the objects themselves and
 * destroy them at chosen moments. For the notice cases, StageNotices builds a small tree, a
 * NoticeLog action interferes from inside a notice, and describe() turns the resulting tree into
 * text. Both the notices sent and the final tree must match.
 */
#include "DisplayTree.h"
#include "NoticeLog.h"
#include "platform/classic/Bitmap.h"
#include "platform/classic/Stage.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::classic;
using classic_test::describe;

TEST(ClassicDisplayList, GlobalToLocalThroughScaledRotatedParents) {
    Stage stage;
    Sprite root;
    Sprite child;
    stage.addChild(root);
    root.addChild(child);
    root.x = 640;
    root.y = 360;
    root.scaleX = root.scaleY = 2;
    child.x = 10;
    child.rotation = 90;
    // The rotation takes (5, 0) to (0, 5), the child's offset makes that (10, 5), the scale (20,
    // 10) and the root's offset (660, 370).
    const Point global = child.localToGlobal({5, 0});
    EXPECT_NEAR(global.x, 640 + 2 * 10, 1e-9);
    EXPECT_NEAR(global.y, 360 + 2 * 5, 1e-9);
    const Point back = child.globalToLocal(global);
    EXPECT_NEAR(back.x, 5, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST(ClassicDisplayList, StageEventsAndOwnershipEnds) {
    Stage stage;
    Sprite root;
    int added = 0, removed = 0;
    auto child = std::make_unique<Sprite>();
    child->addedToStage.add(ListenerKey(&added), [&] { ++added; });
    child->removedFromStage.add(ListenerKey(&removed), [&] { ++removed; });
    root.addChild(*child);
    EXPECT_EQ(added, 0) << "not on the stage yet";
    stage.addChild(root);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(child->stage(), &stage);
    root.addChild(*child); // moves to the top of the same parent
    EXPECT_EQ(root.numChildren(), 1u);
    child.reset(); // a destroyed child leaves its parent
    EXPECT_EQ(root.numChildren(), 0u);
    // One notice comes from the second addChild(), which takes the child off the stage and puts it
    // back, and one from its destruction.
    EXPECT_EQ(removed, 2);
    Sprite orphan;
    auto parent = std::make_unique<Sprite>();
    parent->addChild(orphan);
    stage.addChild(*parent);
    parent.reset(); // a destroyed parent lets go of its children
    EXPECT_EQ(orphan.parent(), nullptr);
    EXPECT_EQ(stage.numChildren(), 1u);
}

TEST(ClassicDisplayList, BitmapSizeFollowsScale) {
    Bitmap bar(Bitmap::solidColour(0x000000));
    bar.setWidth(300);
    bar.setHeight(40);
    EXPECT_DOUBLE_EQ(bar.width(), 300);
    // The solid picture is one pixel high, so the scale equals the height.
    EXPECT_DOUBLE_EQ(bar.scaleY, 40);
    // The lowest byte is the alpha, here opaque; the colour sits above it.
    EXPECT_EQ(bar.picture()->root()->pixels().pixel(0, 0), 0x000000ffu);
}

namespace {

// A stage holding `other`, and `parent` holding a, b and c; `parent` joins the
// stage (Join), leaves it (Leave), or gives up c while on it (TakeC).
class StageNotices {
public:
    enum Change { Join, Leave, TakeC };

    StageNotices() {
        stage.name = "stage";
        for (const char* name : {"other", "parent", "a", "b", "c"}) {
            auto& object = objects[name] = std::make_unique<Sprite>();
            // watch() builds its notice texts from the name, so the name has to be set first.
            object->name = name;
            notices.watch(*object);
        }
        stage.addChild(get("other"));
        for (const char* name : {"a", "b", "c"}) {
            get("parent").addChild(get(name));
        }
        // Only "other" has joined the stage so far; a, b and c went into a parent that is still
        // off it. Clearing the log leaves just what make() causes.
        notices.entries.clear();
    }

    Sprite& get(const std::string& name) { return *objects.at(name); }
    // The key stays in the map with a null pointer, so get() must not be called for this name
    // afterwards.
    void destroy(const std::string& name) { objects.at(name).reset(); }

    void make(Change change) {
        // Leave and TakeC need the parent on the stage first. The joining notices this sends are
        // dropped, and they do not set off the action, because those cases wait for a leaving
        // notice.
        if (change != Join) {
            stage.addChild(get("parent"));
            notices.entries.clear();
        }
        if (change == TakeC) {
            get("parent").removeChild(&get("c"));
        } else if (change == Leave) {
            stage.removeChild(&get("parent"));
        } else {
            stage.addChild(get("parent"));
        }
    }

    // Declared first and so destroyed last: objects still on the stage send leaving notices into
    // it while they are being destroyed.
    classic_test::NoticeLog notices;
    Stage stage;
    std::map<std::string, std::unique_ptr<Sprite>> objects;
};

} // namespace

TEST(ClassicDisplayList, StageNoticesHoldWhateverTheirListenersDo) {
    using Change = StageNotices::Change;
    struct Case {
        const char* what;
        Change change;
        // The notice from inside which the action runs.
        const char* actsOn;
        std::function<void(StageNotices&)> action;
        std::vector<std::string> notices;
        const char* list;
    };
    // A joining parent is told before its children, a leaving one after them. An object that drops
    // out before its joining notice was sent hears nothing at all: when "a+" takes the parent off,
    // a and parent are told that they left, but b and c get neither notice.
    const std::vector<Case> cases = {
        {"a sibling destroyed as one joins",
         Change::Join,
         "a+",
         [](StageNotices& s) { s.destroy("b"); },
         {"parent+", "a+", "c+"},
         "stage[other parent[a c]]"},
        {"a sibling taken out as one joins",
         Change::Join,
         "a+",
         [](StageNotices& s) { s.get("parent").removeChild(&s.get("b")); },
         {"parent+", "a+", "c+"},
         "stage[other parent[a c]]"},
        {"the parent taken off as a child joins",
         Change::Join,
         "a+",
         [](StageNotices& s) { s.stage.removeChild(&s.get("parent")); },
         {"parent+", "a+", "a-", "parent-"},
         "stage[other]"},
        {"a joining parent destroys itself",
         Change::Join,
         "parent+",
         [](StageNotices& s) { s.destroy("parent"); },
         {"parent+", "parent-"},
         "stage[other]"},
        {"the parent destroyed as a child leaves",
         Change::Leave,
         "a-",
         [](StageNotices& s) { s.destroy("parent"); },
         {"a-"},
         "stage[other]"},
        {"a sibling destroyed as one leaves",
         Change::Leave,
         "a-",
         [](StageNotices& s) { s.destroy("b"); },
         {"a-", "b-", "c-", "parent-"},
         "stage[other]"},
        {"a leaving child moves elsewhere",
         Change::TakeC,
         "c-",
         [](StageNotices& s) { s.get("other").addChild(s.get("c")); },
         {"c-", "c+"},
         "stage[other[c] parent[a b]]"},
        {"a leaving child is put back",
         Change::TakeC,
         "c-",
         [](StageNotices& s) { s.get("parent").addChild(s.get("c")); },
         {"c-", "c+"},
         "stage[other parent[a b c]]"},
        {"a leaving child destroys itself",
         Change::TakeC,
         "c-",
         [](StageNotices& s) { s.destroy("c"); },
         {"c-"},
         "stage[other parent[a b]]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StageNotices s;
        // Set before make(), since the notice it waits for is sent during that call.
        s.notices.actions[c.actsOn] = [&] {
            c.action(s);
        };
        s.make(c.change);
        EXPECT_EQ(s.notices.entries, c.notices);
        EXPECT_EQ(describe(s.stage), c.list);
        // Each object's last notice agrees with where it is.
        for (const auto& entry : s.objects) {
            const std::string& name = entry.first;
            const auto& object = entry.second;
            // Objects that the action destroyed are null here.
            if (object) {
                const auto& log = s.notices.entries;
                // Searching from the end finds the object's latest notice. Its last character is
                // the sign, and what comes before it is the name.
                const auto last = std::find_if(log.rbegin(), log.rend(), [&](const std::string& n) {
                    return n.substr(0, n.size() - 1) == name;
                });
                // An object without a notice since the log was cleared has nothing to compare.
                if (last != log.rend()) {
                    EXPECT_EQ(last->back() == '+', object->stage() != nullptr) << name;
                }
            }
        }
    }
}

TEST(ClassicDisplayList, RefusesToHoldItselfOrAContainerAboveIt) {
    Stage stage;
    Sprite a, b, c;
    stage.name = "stage";
    a.name = "a";
    b.name = "b";
    c.name = "c";
    stage.addChild(a);
    a.addChild(b);
    b.addChild(c);
    // The sprite a is offered to itself, to its child and to its grandchild. All three rounds
    // share one tree, so a refusal that changed anything would show in the text.
    for (Sprite* holder : {&a, &b, &c}) {
        EXPECT_THROW(holder->addChild(a), std::invalid_argument) << holder->name;
        EXPECT_THROW(holder->addChildAt(a, 0), std::invalid_argument) << holder->name;
        EXPECT_EQ(describe(stage), "stage[a[b[c]]]");
    }
}
