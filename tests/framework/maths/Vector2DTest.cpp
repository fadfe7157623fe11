/*
 * Checks the arithmetic of Vector2D: angles, rotation, lengths, comparison, text and rounding. The
 * y axis points down, so UP is (0, -1), and angles count clockwise from there. A last argument of
 * true on the angle methods selects the fast sine, which is why those results get wider
 * tolerances.
 */
#include "framework/maths/Vector2D.h"

#include <cmath>
#include <limits>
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
    // Angles to the left of up are negative, so LEFT is -pi / 2 and not 3 * pi / 2.
    EXPECT_DOUBLE_EQ(Vector2D::LEFT.angle(), -pi / 2);
    Vector2D v;
    v.setFromAngle(pi / 2, 2);
    expectNear(v, 2, 0);
    v.setFromAngle(pi / 2, 2, true);
    // The fast sine may be off by 0.0011, and the length 2 doubles that to 0.0022.
    expectNear(v, 2, 0, 0.003);
}

TEST(Vector2D, RotateIsCounterClockwiseAndRotateAboutClockwise) {
    expectNear(Vector2D::UP.rotate(pi / 2), -1, 0);
    expectNear(Vector2D::UP.rotateAbout(pi / 2), 1, 0);
    // (2, 1) lies 1 to the right of the centre (1, 1), so half a turn puts it 1 to the left.
    expectNear(Vector2D(2, 1).rotateAbout(pi, {1, 1}), 0, 1);
    Vector2D v = Vector2D::UP;
    v.rotateMod(pi / 2, true).addNumbersMod(1, 0);
    expectNear(v, 0, 0, 0.0011);
}

TEST(Vector2D, FastRotationsOfHugeAnglesEndAndNonFiniteOnesGiveNaN) {
    const Vector2D huge = Vector2D::UP.rotate(1e17, true);
    // So large an angle has no meaningful direction left; the call only has to end and keep the
    // length close to 1.
    EXPECT_LE(huge.length(), 1.01);
    Vector2D v;
    v.setFromAngle(std::numeric_limits<double>::infinity(), 1, true);
    EXPECT_TRUE(std::isnan(v.x) && std::isnan(v.y));
    EXPECT_TRUE(std::isnan(Vector2D::UP.rotateAbout(std::nan(""), {}, true).x));
}

TEST(Vector2D, NormalsLengthsAndComparisons) {
    EXPECT_EQ(Vector2D::UP.normal(), Vector2D::RIGHT);
    EXPECT_EQ(Vector2D::UP.normal(false), Vector2D::LEFT);
    // Normalising a zero vector divides 0 by 0, so a caller that may hold one has to test for it
    // first.
    EXPECT_TRUE(std::isnan(Vector2D().normalised().x));
    // (3, 4) has length 5, so upTo(1) shortens it and atLeast(1) leaves it. (0.3, 0.4) has length
    // 0.5, which clamp(1, 2) raises to 1.
    expectNear(Vector2D(3, 4).upTo(1), 0.6, 0.8);
    expectNear(Vector2D(3, 4).atLeast(1), 3, 4);
    expectNear(Vector2D(0.3, 0.4).clamp(1, 2), 0.6, 0.8);
    EXPECT_TRUE(Vector2D(0.6, 0.8).equals({0, 0}, 1));
    EXPECT_FALSE(Vector2D(0.6, 0.8).equals({0, 0}));
    // The dot product with (0, 1) is -1, and taking off twice that along the normal turns (1, -1)
    // into (1, 1).
    expectNear(Vector2D(1, -1).reflect({0, 1}), 1, 1);
}

TEST(Vector2D, ToStringWritesNumbersAsTheirShortestText) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // Plain digits are used from 0.000001 up to below 1e21, and an exponent outside that range.
    // Negative zero is written without its sign.
    const struct {
        Vector2D v;
        const char* text;
    } cases[] = {
        {{1, -0.5}, "V2D[1, -0.5]"},
        {{std::nan(""), -0.0}, "V2D[NaN, 0]"},
        {{infinity, -infinity}, "V2D[Infinity, -Infinity]"},
        {{1e20, 123456789012345680000.0}, "V2D[100000000000000000000, 123456789012345680000]"},
        {{1e21, -1.5e300}, "V2D[1e+21, -1.5e+300]"},
        {{0.000001, 1.25e-7}, "V2D[0.000001, 1.25e-7]"},
        {{0.1 + 0.2, 1234.5}, "V2D[0.30000000000000004, 1234.5]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.v.toString(), c.text);
    }
}

TEST(Vector2D, NearestTakesTheFirstOnTiesAndRoundingCutsNoise) {
    const Vector2D list[] = {{1, 0}, {-1, 0}, {5, 5}};
    // (1, 0) and (-1, 0) are equally near, so the earlier one is taken; an empty list gives an
    // empty result.
    EXPECT_EQ(*Vector2D::nearest({0, 0}, list), (Vector2D{1, 0}));
    EXPECT_FALSE(Vector2D::nearest({0, 0}, {}));
    Vector2D v(1.23456, -0.987);
    v.roundToPlaces(2);
    EXPECT_EQ(v, (Vector2D{1.23, -0.99}));
}

TEST(Vector2D, RoundToNearestRoundsHalvesUp) {
    // Halves go towards positive infinity: -7.5 / 5 is -1.5, which rounds to -1 and gives -5. For
    // 0.49999999999999994, adding 0.5 and taking the floor would give 1, because the sum itself
    // rounds up to 1.
    const struct {
        double value, nearest, rounded;
    } cases[] = {
        {2.5, 1, 3}, {-2.5, 1, -2}, {-0.5, 1, 0},     {-0.6, 1, -1}, {0.49999999999999994, 1, 0},
        {1.5, 1, 2}, {-7.5, 5, -5}, {0.25, 0.5, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Vector2D v(c.value, c.value);
        v.roundToNearest(c.nearest);
        EXPECT_EQ(v, (Vector2D{c.rounded, c.rounded}));
    }
}
