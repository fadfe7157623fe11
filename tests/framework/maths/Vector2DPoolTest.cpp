/*
 * Checks when Vector2D takes spare vectors from its static pool and how that pool is filled. The
 * methods here that return a new vector use up one spare if there is one, while those that change
 * a vector in place leave the pool alone.
 */
#include "framework/maths/Vector2D.h"

#include <gtest/gtest.h>

using framework::Vector2D;

namespace {

class Vector2DPool : public ::testing::Test {
protected:
    // The pool outlives a test, so it is emptied before and after each one: counts start from 0
    // and no spares reach other tests.
    void SetUp() override { Vector2D::vectorPool.clear(); }
    void TearDown() override { Vector2D::vectorPool.clear(); }
};

} // namespace

TEST_F(Vector2DPool, CopyingFormsTakeTheLastSpareFirstAndInPlaceFormsNone) {
    Vector2D(1, 1).returnToPool();
    Vector2D(2, 2).returnToPool();
    Vector2D(3, 3).returnToPool();

    const Vector2D sum = Vector2D(1, 2).add({10, 20});
    EXPECT_EQ(sum, Vector2D(11, 22));
    EXPECT_EQ(Vector2D::vectorPool, (std::vector<Vector2D>{{1, 1}, {2, 2}}));

    Vector2D v(3, 4);
    v.normalisedMod().rotateMod(1).multiplyMod(2).clampMod(0, 5);
    EXPECT_EQ(Vector2D::vectorPool.size(), 2u);

    // Normalising gives length 1, the turn keeps it, the factor makes it 2, and the clamp to 0 to
    // 5 changes nothing.
    EXPECT_DOUBLE_EQ(v.clone().length(), 2);
    EXPECT_EQ(Vector2D::vectorPool, (std::vector<Vector2D>{{1, 1}}));
}

TEST_F(Vector2DPool, FillPoolThenThreeTakesEmptyItAndAFourthMakesANewVector) {
    Vector2D::fillPool(3);
    ASSERT_EQ(Vector2D::vectorPool.size(), 3u);
    const Vector2D a(1, 0);
    EXPECT_EQ(a.multiply(2), Vector2D(2, 0));
    EXPECT_EQ(Vector2D::newFromAngle(0), Vector2D(0, -1));
    EXPECT_EQ(Vector2D::interpolate(a, {3, 0}, 0.5), Vector2D(2, 0));
    EXPECT_TRUE(Vector2D::vectorPool.empty());
    // With the pool empty a vector is made directly. The expected -0.0 compares equal to 0.
    EXPECT_EQ(a.normal(), Vector2D(-0.0, 1));
    EXPECT_TRUE(Vector2D::vectorPool.empty());

    Vector2D::fillPool(2);
    // fillPool() takes the size to reach, not a number to add, and does not shrink a larger pool.
    Vector2D::fillPool(1);
    EXPECT_EQ(Vector2D::vectorPool.size(), 2u);
}

TEST_F(Vector2DPool, AddToPoolKeepsToItsLimit) {
    struct Case {
        std::size_t before;
        unsigned vectors;
        int limit;
        std::size_t after;
    };
    // From 2, adding 5 up to 4 adds only 2. Limits of -1 and 0 do not restrict, and a pool of 5
    // above its limit of 4 neither grows nor shrinks.
    for (const Case& c :
         {Case{2, 5, 4, 4}, Case{2, 5, -1, 7}, Case{5, 3, 4, 5}, Case{0, 3, 0, 3}}) {
        Vector2D::vectorPool.assign(c.before, Vector2D{});
        Vector2D::addToPool(c.vectors, c.limit);
        EXPECT_EQ(Vector2D::vectorPool.size(), c.after)
            << c.before << " + " << c.vectors << " up to " << c.limit;
    }
}
