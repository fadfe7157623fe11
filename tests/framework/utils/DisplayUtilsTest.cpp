#include "framework/utils/DisplayUtils.h"

#include <gtest/gtest.h>

using framework::DisplayUtils;
using platform::classic::Sprite;

TEST(DisplayUtils, RemoveChildrenEmptiesAndGetChildrenCopies) {
    Sprite container, a, b, c;
    DisplayUtils::removeChildren(container);
    container.addChild(a);
    container.addChild(b);
    container.addChild(c);
    const auto children = DisplayUtils::getChildren(container);
    EXPECT_EQ(children, (std::vector<platform::classic::DisplayObject*>{&a, &b, &c}));
    DisplayUtils::removeChildren(container);
    EXPECT_EQ(container.numChildren(), 0u);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(children.size(), 3u);
}
