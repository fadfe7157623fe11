#include "framework/maths/Vector2D.h"

#include "framework/maths/FastSine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace framework {

namespace {

struct SinCos {
    double sin, cos;
};

SinCos sinCos(double angle, bool fast) {
    if (fast) {
        return {FastSine::sin(angle), FastSine::cos(angle)};
    }
    return {std::sin(angle), std::cos(angle)};
}

std::string shortest(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

Vector2D Vector2D::rotate(double angle, bool fast) const {
    const auto [sin, cos] = sinCos(angle, fast);
    return {x * cos + y * sin, y * cos - x * sin};
}

Vector2D Vector2D::rotateAbout(double angle, const Vector2D& center, bool fast) const {
    const auto [sin, cos] = sinCos(angle, fast);
    const double dx = x - center.x, dy = y - center.y;
    return {center.x + dx * cos - dy * sin, center.y + dx * sin + dy * cos};
}

Vector2D Vector2D::clamp(double min, double max) const {
    if (lengthSqr() < min * min) {
        return normalised(min);
    }
    if (lengthSqr() > max * max) {
        return normalised(max);
    }
    return *this;
}

void Vector2D::setFromAngle(double angle, double length, bool fast) {
    const auto [sin, cos] = sinCos(angle, fast);
    setFromNumbers(length * sin, -length * cos);
}

void Vector2D::roundToNearest(double nearest) {
    x = std::round(x / nearest) * nearest;
    y = std::round(y / nearest) * nearest;
}

void Vector2D::roundToPlaces(int places) {
    roundToNearest(std::pow(0.1, places));
    // Rounding by a power of 0.1 can leave binary noise; cutting the decimal
    // text to `places` digits removes it.
    const auto cut = [places](double value) {
        std::string text = shortest(value);
        if (const auto point = text.find('.'); point != std::string::npos &&
                                               text.find('e') == std::string::npos &&
                                               text.size() > point + 1 + places) {
            text.resize(point + 1 + static_cast<std::size_t>(places));
        }
        return std::strtod(text.c_str(), nullptr);
    };
    x = cut(x);
    y = cut(y);
}

double Vector2D::length() const {
    return std::sqrt(lengthSqr());
}

double Vector2D::angle() const {
    return std::atan2(x, -y);
}

bool Vector2D::equals(const Vector2D& v, double acceptRadius) const {
    if (acceptRadius == 0) {
        return x == v.x && y == v.y;
    }
    return distance(*this, v) <= acceptRadius;
}

std::string Vector2D::toString() const {
    return "V2D[" + shortest(x) + ", " + shortest(y) + "]";
}

std::optional<Vector2D> Vector2D::nearest(const Vector2D& position,
                                          std::span<const Vector2D> list) {
    std::optional<Vector2D> best;
    double bestDistance = 0;
    for (const Vector2D& v : list) {
        const double d = distance(position, v);
        if (!best || d < bestDistance) {
            best = v;
            bestDistance = d;
        }
    }
    return best;
}

Vector2D Vector2D::newFromAngle(double angle, double length) {
    Vector2D v;
    v.setFromAngle(angle, length);
    return v;
}

} // namespace framework
