/*
 * Reads and changes affine matrices in place, taking (a, b) as the x axis, (c, d) as the y axis
 * and (tx, ty) as the offset. Scales are axis lengths and skews are axis angles, so setting a
 * scale stretches one axis and leaves the other and the offset alone.
 */
#include "framework/maths/MatrixUtils.h"

#include "framework/maths/FastSine.h"

#include <cmath>

namespace framework {

double MatrixUtils::getScaleX(const Matrix& m) {
    return std::sqrt(m.a * m.a + m.b * m.b);
}
double MatrixUtils::getScaleY(const Matrix& m) {
    return std::sqrt(m.c * m.c + m.d * m.d);
}
double MatrixUtils::getSkewXRadians(const Matrix& m) {
    return std::atan2(-m.c, m.d);
}
double MatrixUtils::getSkewYRadians(const Matrix& m) {
    return std::atan2(m.b, m.a);
}

namespace {

/// Makes the axis (u, v) `length` long, keeping its direction; an axis of no
/// length takes the direction (unitU, unitV).
void setAxisLength(double& u, double& v, double length, double unitU, double unitV) {
    const double current = std::sqrt(u * u + v * v);
    if (current != 0 && !std::isnan(current)) {
        // Axis (3, 4) set to length 10 is doubled to (6, 8); a negative length turns the axis
        // round.
        u *= length / current;
        v *= length / current;
    } else {
        u = unitU * length;
        v = unitV * length;
    }
}

} // namespace

void MatrixUtils::setScaleX(Matrix& m, double scaleX) {
    const double skewY = getSkewYRadians(m);
    setAxisLength(m.a, m.b, scaleX, std::cos(skewY), std::sin(skewY));
}

void MatrixUtils::setScaleY(Matrix& m, double scaleY) {
    const double skewX = getSkewXRadians(m);
    setAxisLength(m.c, m.d, scaleY, -std::sin(skewX), std::cos(skewX));
}

void MatrixUtils::translate(Matrix& m, double dx, double dy) {
    m.tx += dx;
    m.ty += dy;
}

void MatrixUtils::scale(Matrix& m, double sx, double sy) {
    m.a *= sx;
    m.c *= sx;
    // The offset is scaled too, because the scaling comes after m.
    m.tx *= sx;
    m.b *= sy;
    m.d *= sy;
    m.ty *= sy;
}

void MatrixUtils::rotate(Matrix& m, double angle) {
    // One wrap step only, as the fast sine expects a range of -π to π.
    if (angle < -FastSine::PI) {
        angle += FastSine::TWO_PI;
    } else if (angle > FastSine::PI) {
        angle -= FastSine::TWO_PI;
    }
    // The cosine is the sine a quarter turn on. With the angle already at -π or above, only the
    // upper end can need a wrap: 3 becomes 4.571, then -1.712.
    double cosAngle = angle + FastSine::HALF_PI;
    if (cosAngle > FastSine::PI) {
        cosAngle -= FastSine::TWO_PI;
    }
    const double sin = FastSine::sinInRange(angle);
    const double cos = FastSine::sinInRange(cosAngle);
    m = {m.a * cos - m.b * sin, m.a * sin + m.b * cos,   m.c * cos - m.d * sin,
         m.c * sin + m.d * cos, m.tx * cos - m.ty * sin, m.tx * sin + m.ty * cos};
}

} // namespace framework
