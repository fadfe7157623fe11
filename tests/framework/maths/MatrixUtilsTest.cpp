/*
 * Checks the matrix helpers, which change their first argument in place, and the approximate sine,
 * whose error shows up in rotate(). A Matrix lists a, b, c, d, tx, ty and maps x to a*x + c*y + tx
 * and y to b*x + d*y + ty, so (a, b) is where the x axis goes and (c, d) where the y axis goes.
 * The tolerance of 0.0011 is the largest error the sine may have.
 */
#include "framework/maths/MatrixUtils.h"

#include "framework/maths/FastSine.h"

#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

using framework::FastSine;
using framework::MatrixUtils;
using platform::Matrix;

TEST(MatrixUtils, SetScaleKeepsDirectionOrRebuildsAZeroAxis) {
    struct Case {
        Matrix start;
        bool xAxis;
        double target;
        Matrix expected;
    };
    // The target is the new length of the axis and not a factor: (3, 4) has length 5, so 10
    // doubles it and -5 turns it round. An axis of length 0 has no direction to keep and is laid
    // along its own coordinate axis.
    const Case cases[] = {
        {{0, 0, 0, 1, 0, 0}, true, 2, {2, 0, 0, 1, 0, 0}},
        {{1, 0, 0, 0, 0, 0}, false, 2, {1, 0, 0, 2, 0, 0}},
        {{3, 4, 0, 1, 0, 0}, true, 10, {6, 8, 0, 1, 0, 0}},
        {{3, 4, 0, 1, 0, 0}, true, -5, {-3, -4, 0, 1, 0, 0}},
        {{3, 4, 0, 1, 0, 0}, true, 0, {0, 0, 0, 1, 0, 0}},
        {{1, 0, 0, 2, 0, 0}, false, 1, {1, 0, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        Matrix m = c.start;
        c.xAxis ? MatrixUtils::setScaleX(m, c.target) : MatrixUtils::setScaleY(m, c.target);
        EXPECT_NEAR(m.a, c.expected.a, 1e-12);
        EXPECT_NEAR(m.b, c.expected.b, 1e-12);
        EXPECT_NEAR(m.c, c.expected.c, 1e-12);
        EXPECT_NEAR(m.d, c.expected.d, 1e-12);
    }
}

TEST(MatrixUtils, ConcatAppliesTheTargetFirst) {
    Matrix m{2, 0, 0, 3, 1, 1};
    MatrixUtils::concat(m, Matrix{});
    EXPECT_EQ(m, (Matrix{2, 0, 0, 3, 1, 1}));

    const Matrix scale{2, 0, 0, 2, 0, 0}, shift{1, 0, 0, 1, 10, 0};
    Matrix scaleThenShift = scale;
    // (1, 1) goes to (2, 2) and then to (12, 2). In the other order, below, it goes to (11, 1) and
    // then to (22, 2).
    MatrixUtils::concat(scaleThenShift, shift);
    EXPECT_EQ(scaleThenShift.transformPoint({1, 1}), (platform::Point{12, 2}));
    Matrix shiftThenScale = shift;
    MatrixUtils::concat(shiftThenScale, scale);
    EXPECT_EQ(shiftThenScale.transformPoint({1, 1}), (platform::Point{22, 2}));
}

TEST(MatrixUtils, InvertUndoesAndSingularBecomesIdentity) {
    Matrix m{2, 1, -1, 3, 5, -7};
    Matrix inverse = m;
    MatrixUtils::invert(inverse);
    MatrixUtils::concat(m, inverse);
    EXPECT_NEAR(m.a, 1, 1e-12);
    EXPECT_NEAR(m.b, 0, 1e-12);
    EXPECT_NEAR(m.tx, 0, 1e-12);
    EXPECT_NEAR(m.ty, 0, 1e-12);
    // The determinant is 1*4 - 2*2 = 0. The result is the full identity, so the translation (3, 3)
    // is lost as well.
    Matrix singular{1, 2, 2, 4, 3, 3};
    MatrixUtils::invert(singular);
    EXPECT_EQ(singular, Matrix{});
}

TEST(MatrixUtils, ScaleTranslateAndFastRotate) {
    Matrix m{1, 2, 3, 4, 5, 6};
    // The scale is applied after the matrix: a, c and tx are doubled, and b, d and ty are tripled,
    // so the translation grows too.
    MatrixUtils::scale(m, 2, 3);
    EXPECT_EQ(m, (Matrix{2, 6, 6, 12, 10, 18}));
    MatrixUtils::translate(m, 1, -1);
    EXPECT_EQ(m.tx, 11);
    EXPECT_EQ(m.ty, 17);

    Matrix r{1, 2, 3, 4, 5, 6};
    MatrixUtils::rotate(r, 0);
    // Even a turn by 0 shrinks the matrix slightly, since the approximate cosine of 0 is this k
    // and not 1.
    const double k = 0.9999999896;
    EXPECT_NEAR(r.a, 1 * k, 1e-9);
    EXPECT_NEAR(r.b, 2 * k, 1e-9);
    EXPECT_NEAR(r.ty, 6 * k, 1e-9);

    Matrix quarter;
    MatrixUtils::rotate(quarter, std::numbers::pi / 2);
    EXPECT_NEAR(quarter.transformPoint({1, 0}).y, 1, 0.0011);
    Matrix beyond;
    MatrixUtils::rotate(beyond, std::numbers::pi / 2 + 2 * std::numbers::pi);
    EXPECT_NEAR(beyond.transformPoint({1, 0}).y, 1, 0.0011);
}

TEST(FastSine, MatchesTheExactSineClosely) {
    EXPECT_EQ(FastSine::sin(0), 0);
    EXPECT_NEAR(FastSine::sin(std::numbers::pi / 6), 0.5, 5e-8);
    EXPECT_NEAR(FastSine::sin(1.57079632), 0.99999999, 1e-8);
    // A turn is the sine's own 6.28318531. Taking off a more exact 2 * pi would differ by more
    // than this comparison allows.
    EXPECT_DOUBLE_EQ(FastSine::sin(7), FastSine::sin(7 - 6.28318531));
    double worst = 0;
    for (double a = -3.14; a <= 3.14; a += 0.001) {
        worst = std::max(worst, std::abs(FastSine::sin(a) - std::sin(a)));
    }
    EXPECT_LT(worst, 0.0011);
}

TEST(FastSine, HugeAnglesReduceAtOnceAndNonFiniteOnesGiveNaN) {
    // Whole turns (of the sine's own 6.28318531) away from 1 give the sine of 1.
    for (const double turns : {1e3, 1e9, -1e9}) {
        SCOPED_TRACE(turns);
        // At 1e9 turns the angle is about 6.28e9, where neighbouring doubles lie about 1e-6 apart,
        // hence the wider tolerance.
        EXPECT_NEAR(FastSine::sin(1 + turns * FastSine::TWO_PI), FastSine::sin(1), 1e-5);
    }
    for (const double angle : {1e12, 1e17, -1e17, 1e300, -1e300}) {
        SCOPED_TRACE(angle);
        const double sin = FastSine::sin(angle);
        // At 1e17 doubles are 16 apart, more than a whole turn, so only the range is checked.
        // Taking off one turn at a time would not end there, because the difference rounds back to
        // the same number.
        EXPECT_LE(std::abs(sin), 1.0011);
        EXPECT_LE(std::abs(FastSine::cos(angle)), 1.0011);
    }
    constexpr double infinity = std::numeric_limits<double>::infinity();
    for (const double angle : {infinity, -infinity, std::nan("")}) {
        SCOPED_TRACE(angle);
        EXPECT_TRUE(std::isnan(FastSine::sin(angle)));
        EXPECT_TRUE(std::isnan(FastSine::cos(angle)));
    }
}
