#include "framework/maths/Vector2D.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

using framework::Vector2D;
constexpr double pi = std::numbers::pi;

namespace {
void expectNear(const Vector2D& v, double x, double y, double tolerance = 1e-9) {
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
}
} // namespace

TEST(Vector2D, AnglesAreFromUpClockwise) {
    EXPECT_DOUBLE_EQ(Vector2D::UP.angle(), 0);
    EXPECT_DOUBLE_EQ(Vector2D::RIGHT.angle(), pi / 2);
    EXPECT_DOUBLE_EQ(Vector2D::DOWN.angle(), pi);
    EXPECT_DOUBLE_EQ(Vector2D::LEFT.angle(), -pi / 2);
    Vector2D v;
    v.setFromAngle(pi / 2, 2);
    expectNear(v, 2, 0);
    v.setFromAngle(pi / 2, 2, true);
    expectNear(v, 2, 0, 0.003);
}

TEST(Vector2D, RotateIsCounterClockwiseAndRotateAboutClockwise) {
    expectNear(Vector2D::UP.rotate(pi / 2), -1, 0);
    expectNear(Vector2D::UP.rotateAbout(pi / 2), 1, 0);
    expectNear(Vector2D(2, 1).rotateAbout(pi, {1, 1}), 0, 1);
    Vector2D v = Vector2D::UP;
    v.rotateMod(pi / 2, true).addNumbersMod(1, 0);
    expectNear(v, 0, 0, 0.0011);
}

TEST(Vector2D, NormalsLengthsAndComparisons) {
    EXPECT_EQ(Vector2D::UP.normal(), Vector2D::RIGHT);
    EXPECT_EQ(Vector2D::UP.normal(false), Vector2D::LEFT);
    EXPECT_TRUE(std::isnan(Vector2D().normalised().x));
    expectNear(Vector2D(3, 4).upTo(1), 0.6, 0.8);
    expectNear(Vector2D(3, 4).atLeast(1), 3, 4);
    expectNear(Vector2D(0.3, 0.4).clamp(1, 2), 0.6, 0.8);
    EXPECT_TRUE(Vector2D(0.6, 0.8).equals({0, 0}, 1));
    EXPECT_FALSE(Vector2D(0.6, 0.8).equals({0, 0}));
    expectNear(Vector2D(1, -1).reflect({0, 1}), 1, 1);
    EXPECT_EQ(Vector2D(1, -0.5).toString(), "V2D[1, -0.5]");
}

TEST(Vector2D, NearestTakesTheFirstOnTiesAndRoundingCutsNoise) {
    const Vector2D list[] = {{1, 0}, {-1, 0}, {5, 5}};
    EXPECT_EQ(*Vector2D::nearest({0, 0}, list), (Vector2D{1, 0}));
    EXPECT_FALSE(Vector2D::nearest({0, 0}, {}));
    Vector2D v(1.23456, -0.987);
    v.roundToPlaces(2);
    EXPECT_EQ(v, (Vector2D{1.23, -0.99}));
}
