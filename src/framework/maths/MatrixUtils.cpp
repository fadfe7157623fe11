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

void MatrixUtils::setScaleX(Matrix& m, double scaleX) {
    const double current = getScaleX(m);
    if (current != 0 && !std::isnan(current)) {
        const double factor = scaleX / current;
        m.a *= factor;
        m.b *= factor;
    } else {
        const double skewY = getSkewYRadians(m);
        m.a = std::cos(skewY) * scaleX;
        m.b = std::sin(skewY) * scaleX;
    }
}

void MatrixUtils::setScaleY(Matrix& m, double scaleY) {
    const double current = getScaleY(m);
    if (current != 0 && !std::isnan(current)) {
        const double factor = scaleY / current;
        m.c *= factor;
        m.d *= factor;
    } else {
        const double skewX = getSkewXRadians(m);
        m.c = -std::sin(skewX) * scaleY;
        m.d = std::cos(skewX) * scaleY;
    }
}

void MatrixUtils::translate(Matrix& m, double dx, double dy) {
    m.tx += dx;
    m.ty += dy;
}

void MatrixUtils::scale(Matrix& m, double sx, double sy) {
    m.a *= sx;
    m.c *= sx;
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
