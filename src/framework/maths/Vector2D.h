#pragma once

#include "platform/geom/Matrix.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

#include <optional>
#include <span>
#include <string>

namespace framework {

/// A 2D vector in screen coordinates (x right, y down). Angles are radians
/// from straight up, clockwise on screen.
///
/// Each operation comes as a copy-returning form and an in-place `...Mod`
/// form that changes the vector and returns it for chaining. Vectors are plain
/// values, so the copies cost no allocation. With `fast` set, rotations and
/// angle setters use the shared fast sine.
class Vector2D {
public:
    double x = 0, y = 0;

    constexpr Vector2D() = default;
    constexpr Vector2D(double x, double y) : x(x), y(y) {}

    static const Vector2D UP, DOWN, LEFT, RIGHT, ORIGIN;

    Vector2D add(const Vector2D& v) const { return {x + v.x, y + v.y}; }
    Vector2D& addMod(const Vector2D& v) { return *this = add(v); }
    Vector2D subtract(const Vector2D& v) const { return {x - v.x, y - v.y}; }
    Vector2D& subtractMod(const Vector2D& v) { return *this = subtract(v); }
    Vector2D multiply(double f) const { return {x * f, y * f}; }
    Vector2D& multiplyMod(double f) { return *this = multiply(f); }
    Vector2D divide(double f) const { return {x / f, y / f}; }
    Vector2D& divideMod(double f) { return *this = divide(f); }
    Vector2D multiplyVector(const Vector2D& v) const { return {x * v.x, y * v.y}; }
    Vector2D& multiplyVectorMod(const Vector2D& v) { return *this = multiplyVector(v); }
    Vector2D addNumbers(double dx = 0, double dy = 0) const { return {x + dx, y + dy}; }
    Vector2D& addNumbersMod(double dx = 0, double dy = 0) { return *this = addNumbers(dx, dy); }
    Vector2D subtractNumbers(double dx = 0, double dy = 0) const { return {x - dx, y - dy}; }
    Vector2D& subtractNumbersMod(double dx = 0, double dy = 0) {
        return *this = subtractNumbers(dx, dy);
    }

    /// Turns counter-clockwise on screen: the inverse of a display rotation by `angle`.
    Vector2D rotate(double angle, bool fast = false) const;
    Vector2D& rotateMod(double angle, bool fast = false) { return *this = rotate(angle, fast); }
    /// Turns clockwise on screen about `center`.
    Vector2D rotateAbout(double angle, const Vector2D& center = ORIGIN, bool fast = false) const;
    Vector2D& rotateAboutMod(double angle, const Vector2D& center = ORIGIN, bool fast = false) {
        return *this = rotateAbout(angle, center, fast);
    }

    Vector2D normalised(double t = 1) const { return {t * x / length(), t * y / length()}; }
    Vector2D& normalisedMod(double t = 1) { return *this = normalised(t); }
    Vector2D atLeast(double l) const { return length() >= l ? *this : normalised(l); }
    Vector2D& atLeastMod(double l) { return *this = atLeast(l); }
    Vector2D upTo(double l) const { return length() <= l ? *this : normalised(l); }
    Vector2D& upToMod(double l) { return *this = upTo(l); }
    Vector2D clamp(double min, double max) const;
    Vector2D& clampMod(double min, double max) { return *this = clamp(min, max); }
    /// (-y, x) clockwise (UP gives RIGHT), else (y, -x).
    Vector2D normal(bool clockWise = true) const {
        return clockWise ? Vector2D{-y, x} : Vector2D{y, -x};
    }
    Vector2D& normalMod(bool clockWise = true) { return *this = normal(clockWise); }
    /// Reflection about a normal `n` of length 1.
    Vector2D reflect(const Vector2D& n) const { return subtract(n.multiply(2 * dotProduct(n))); }
    Vector2D& reflectMod(const Vector2D& n) { return *this = reflect(n); }
    Vector2D inverseSquare() const { return normalised(1 / lengthSqr()); }
    Vector2D& inverseSquareMod() { return *this = inverseSquare(); }
    Vector2D interpolateTo(const Vector2D& v, double t) const {
        return add(v.subtract(*this).multiply(t));
    }
    Vector2D& interpolateToMod(const Vector2D& v, double t) { return *this = interpolateTo(v, t); }
    Vector2D clone() const { return *this; }

    void setFromNumbers(double nx = 0, double ny = 0) {
        x = nx;
        y = ny;
    }
    /// (length·sin a, −length·cos a).
    void setFromAngle(double angle, double length = 1, bool fast = false);
    void setFromPoint(platform::Point p) { setFromNumbers(p.x, p.y); }
    void copy(const Vector2D& v) { *this = v; }
    void moveBy(const Vector2D& v) { addMod(v); }
    void roundToNearest(double nearest = 0.01);
    void roundToPlaces(int places = 2);

    double length() const;
    double lengthSqr() const { return x * x + y * y; }
    /// atan2(x, −y), in −π to π.
    double angle() const;
    double angleTo(const Vector2D& v) const { return v.subtract(*this).angle(); }
    double dotProduct(const Vector2D& v) const { return x * v.x + y * v.y; }
    /// Exact equality with acceptRadius 0, else a distance of at most acceptRadius.
    bool equals(const Vector2D& v, double acceptRadius = 0) const;
    bool equalsNum(double nx, double ny) const { return x == nx && y == ny; }
    /// "V2D[x, y]" with the shortest decimal text of each number.
    std::string toString() const;
    platform::Point toPoint() const { return {x, y}; }

    static Vector2D interpolate(const Vector2D& a, const Vector2D& b, double t) {
        return a.interpolateTo(b, t);
    }
    static double distance(const Vector2D& a, const Vector2D& b) { return a.subtract(b).length(); }
    /// The element closest to `position` (the earliest on ties), none for an empty list.
    static std::optional<Vector2D> nearest(const Vector2D& position,
                                           std::span<const Vector2D> list);
    static Vector2D newFromPoint(platform::Point p) { return {p.x, p.y}; }
    static Vector2D newFromAngle(double angle, double length = 1);
    static Vector2D newFromRectCenter(const platform::Rectangle& r) {
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    static Vector2D newFromMatrix(const platform::Matrix& m) { return {m.tx, m.ty}; }

    constexpr bool operator==(const Vector2D&) const = default;
};

inline constexpr Vector2D Vector2D::UP{0, -1};
inline constexpr Vector2D Vector2D::DOWN{0, 1};
inline constexpr Vector2D Vector2D::LEFT{-1, 0};
inline constexpr Vector2D Vector2D::RIGHT{1, 0};
inline constexpr Vector2D Vector2D::ORIGIN{0, 0};

} // namespace framework
