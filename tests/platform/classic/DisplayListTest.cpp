#include "platform/classic/Bitmap.h"
#include "platform/classic/Stage.h"

#include <memory>

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::classic;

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
    EXPECT_DOUBLE_EQ(bar.scaleY, 40);
    EXPECT_EQ(bar.picture()->root()->pixels().pixel(0, 0), 0x000000ffu);
}
