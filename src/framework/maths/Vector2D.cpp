/*
 * Implements the vector's changes in place, its conversions to and from display objects, angles
 * and text, and a static pool of spare vectors. Angles start at (0, -1) and grow towards (1, 0),
 * and setFromAngle and angle both keep to that convention. The methods ending in Mod change the
 * vector and return it, so calls can be chained. Rounding to decimal places goes through the same
 * shortest-digits text that toString prints, so a change to that text affects both.
 */
#include "framework/maths/Vector2D.h"

#include "framework/maths/FastSine.h"
#include "platform/classic/DisplayObjectContainer.h"
#include "platform/classic/Stage.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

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

/// The number as the platform writes it: the shortest digits that read back
/// as the number, in plain decimals from 1e-6 up to below 1e21 and with an
/// exponent ("1e+21", "1.5e-7") outside; "NaN", "Infinity" and "0" for -0.
std::string shortest(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    if (value == 0) {
        return "0";
    }
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view scientific(buffer, result.ptr);
    const std::size_t e = scientific.find('e');
    const bool negative = scientific.front() == '-';
    // Strips sign and point to leave bare digits: 1234.5 comes as 1.2345e+03, so digits is 12345,
    // k is 5 and n becomes 4, which puts the point after the fourth digit.
    std::string digits(scientific.substr(negative ? 1 : 0, e - (negative ? 1 : 0)));
    std::erase(digits, '.');
    const int k = static_cast<int>(digits.size());
    // The value is 0.digits times 10 to the power n.
    int exponent = 0;
    // from_chars accepts a minus sign but not a plus, so a plus is stepped over.
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'), result.ptr, exponent);
    const int n = exponent + 1;
    std::string text;
    if (negative) {
        text += '-';
    }
    if (k <= n && n <= 21) {
        text += digits;
        // 1500 has digits 15 and n = 4, so two zeros are added.
        text.append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        text.append(digits, 0, static_cast<std::size_t>(n));
        text += '.';
        text.append(digits, static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        text += "0.";
        // 0.00015 has digits 15 and n = -3, so three zeros follow the point.
        text.append(static_cast<std::size_t>(-n), '0');
        text += digits;
    } else {
        text += digits.front();
        if (k > 1) {
            text += '.';
            text.append(digits, 1);
        }
        // One digit stands before the point here, so the exponent is n - 1: 1.5e-7 has n = -6 and
        // prints -7.
        text += n - 1 < 0 ? "e-" : "e+";
        text += std::to_string(std::abs(n - 1));
    }
    return text;
}

/// Rounds to the nearest whole number, halves upwards (-2.5 gives -2).
double roundHalfUp(double value) {
    const double down = std::floor(value);
    // The fraction of a double is exact, so 0.49999999999999994 stays below a half.
    const double rounded = value - down >= 0.5 ? down + 1 : down;
    // A zero result takes the sign of the input, so -0.3 gives -0.
    return rounded == 0 ? std::copysign(0.0, value) : rounded;
}

} // namespace

std::vector<Vector2D> Vector2D::vectorPool;

Vector2D Vector2D::pooled(const Vector2D& value) {
    if (!vectorPool.empty()) {
        vectorPool.pop_back();
    }
    return value;
}

void Vector2D::addToPool(unsigned vectors, int limit) {
    std::size_t count = vectors;
    // A limit of 0 or less means no cap. With 8 spares and a limit of 10, a request for 5 adds 2;
    // a pool already past the limit is not shrunk.
    if (limit > 0) {
        const auto room = static_cast<std::size_t>(limit);
        count = vectorPool.size() >= room ? 0 : std::min(count, room - vectorPool.size());
    }
    vectorPool.resize(vectorPool.size() + count);
}

void Vector2D::fillPool(unsigned vectors) {
    if (vectorPool.size() < vectors) {
        vectorPool.resize(vectors);
    }
}

Vector2D& Vector2D::rotateMod(double angle, bool fast) {
    const auto [sin, cos] = sinCos(angle, fast);
    setFromNumbers(x * cos + y * sin, y * cos - x * sin);
    return *this;
}

Vector2D& Vector2D::rotateAboutMod(double angle, const Vector2D& center, bool fast) {
    const auto [sin, cos] = sinCos(angle, fast);
    // Turns the offset from the center, then adds the center back; both coordinates are worked out
    // before either is stored.
    const double dx = x - center.x, dy = y - center.y;
    setFromNumbers(center.x + dx * cos - dy * sin, center.y + dx * sin + dy * cos);
    return *this;
}

Vector2D& Vector2D::clampMod(double min, double max) {
    // Squared lengths are compared, which spares a root while the vector is within bounds. The
    // lower bound is tested first, so it wins if min exceeds max.
    if (lengthSqr() < min * min) {
        return normalisedMod(min);
    }
    if (lengthSqr() > max * max) {
        return normalisedMod(max);
    }
    return *this;
}

Vector2D& Vector2D::switchDOMod(const platform::classic::DisplayObject& from,
                                const platform::classic::DisplayObject& to) {
    // Goes by way of global space: the point is read in the space of `from` and ends in the space
    // of `to`.
    setFromPoint(to.globalToLocal(from.localToGlobal(toPoint())));
    return *this;
}

void Vector2D::setFromDO(const platform::classic::DisplayObject& object) {
    setFromNumbers(object.x, object.y);
}

void Vector2D::setToDO(platform::classic::DisplayObject& object) const {
    object.x = x;
    object.y = y;
}

void Vector2D::setFromMouse(const platform::classic::DisplayObject& object) {
    // An object that is on no stage has no mouse position to read, so the vector keeps its value.
    if (const platform::classic::Stage* stage = object.stage()) {
        setFromPoint(object.globalToLocal({stage->mouseX(), stage->mouseY()}));
    }
}

void Vector2D::mark(platform::classic::DisplayObject& object, std::uint32_t colour,
                    double size) const {
    // Only a sprite has graphics to draw on here; for other objects nothing happens. The mark is a
    // diagonal cross reaching `size` to each side.
    auto* sprite = dynamic_cast<platform::classic::Sprite*>(&object);
    if (sprite == nullptr) {
        return;
    }
    platform::classic::Graphics& graphics = sprite->graphics;
    graphics.lineStyle(0.01, colour);
    graphics.moveTo(x - size, y - size);
    graphics.lineTo(x + size, y + size);
    graphics.moveTo(x - size, y + size);
    graphics.lineTo(x + size, y - size);
}

void Vector2D::setFromAngle(double angle, double length, bool fast) {
    const auto [sin, cos] = sinCos(angle, fast);
    // Angle 0 gives (0, -length) and a quarter turn gives (length, 0).
    setFromNumbers(length * sin, -length * cos);
}

void Vector2D::roundToNearest(double nearest) {
    // With nearest 5, 7 becomes 1.4, then 1, then 5, while -7.5 becomes -1.5, then -1, then -5. A
    // nearest of 0 ends in NaN.
    x = roundHalfUp(x / nearest) * nearest;
    y = roundHalfUp(y / nearest) * nearest;
}

void Vector2D::roundToPlaces(int places) {
    roundToNearest(std::pow(0.1, places));
    // Rounding by a power of 0.1 can leave binary noise; cutting the decimal
    // text to `places` digits removes it.
    const auto cut = [places](double value) {
        std::string text = shortest(value);
        // Text with an exponent is left whole, since cutting it could lose the exponent. For one
        // place, 0.34 rounds to 0.30000000000000004 and is cut to 0.3.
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
    // Undoes setFromAngle, with a result from -π to π. A vector of two positive zeros gives π, not
    // 0, because y is negated.
    return std::atan2(x, -y);
}

bool Vector2D::equals(const Vector2D& v, double acceptRadius) const {
    // Radius 0 asks for exact equality; otherwise a distance equal to the radius still counts.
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
        // The strict comparison keeps the earlier of two equally near vectors; an empty list gives
        // nullopt.
        if (!best || d < bestDistance) {
            best = v;
            bestDistance = d;
        }
    }
    return best;
}

Vector2D Vector2D::newFromAngle(double angle, double length) {
    Vector2D v = pooled({});
    v.setFromAngle(angle, length);
    return v;
}

Vector2D Vector2D::newFromDisplayObject(const platform::classic::DisplayObject& object) {
    return pooled({object.x, object.y});
}

Vector2D Vector2D::newFromMouse(const platform::classic::DisplayObject& object) {
    Vector2D v = pooled({});
    v.setFromMouse(object);
    return v;
}

Vector2D Vector2D::newFromTrueCenter(const platform::classic::DisplayObject& object,
                                     const platform::classic::DisplayObject& context) {
    // Uses the middle of the bounds as measured in the space of `context`, which need not be where
    // the object's own origin lies.
    return newFromRectCenter(object.getBounds(context));
}

} // namespace framework
