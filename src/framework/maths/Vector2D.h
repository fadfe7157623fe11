#pragma once

#include "platform/geom/Matrix.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::classic {
class DisplayObject;
}

namespace framework {

/// A 2D vector in screen coordinates (x right, y down). Angles are radians
/// from straight up, clockwise on screen.
///
/// Each operation comes as a copy-returning form and an in-place `...Mod`
/// form that changes the vector and returns it for chaining. A copy-returning
/// form takes its result from the last spare of `vectorPool` while the pool
/// has one (nothing returns spares by itself: see `returnToPool`). Vectors
/// are plain values, so no form allocates either way. With `fast` set,
/// rotations and angle setters use the shared fast sine.
///
/// The display-object operations work on the classic display list.
class Vector2D {
public:
    double x = 0, y = 0;

    constexpr Vector2D() = default;
    constexpr Vector2D(double x, double y) : x(x), y(y) {}

    static const Vector2D UP, DOWN, LEFT, RIGHT, ORIGIN;

    /// Spare vectors for the copy-returning forms, the last one taken first.
    static std::vector<Vector2D> vectorPool;
    /// Appends this vector to the pool as a spare.
    void returnToPool() const { vectorPool.push_back(*this); }
    /// Appends `vectors` new spares; with a limit above 0, only as many as
    /// keep the pool at most `limit` long.
    static void addToPool(unsigned vectors, int limit = -1);
    /// Appends new spares until the pool holds `vectors`.
    static void fillPool(unsigned vectors);

    Vector2D add(const Vector2D& v) const { return pooled(*this).addMod(v); }
    Vector2D& addMod(const Vector2D& v) { return addNumbersMod(v.x, v.y); }
    Vector2D subtract(const Vector2D& v) const { return pooled(*this).subtractMod(v); }
    Vector2D& subtractMod(const Vector2D& v) { return subtractNumbersMod(v.x, v.y); }
    Vector2D multiply(double f) const { return pooled(*this).multiplyMod(f); }
    Vector2D& multiplyMod(double f) {
        x *= f;
        y *= f;
        return *this;
    }
    Vector2D divide(double f) const { return pooled(*this).divideMod(f); }
    Vector2D& divideMod(double f) {
        x /= f;
        y /= f;
        return *this;
    }
    Vector2D multiplyVector(const Vector2D& v) const { return pooled(*this).multiplyVectorMod(v); }
    Vector2D& multiplyVectorMod(const Vector2D& v) {
        x *= v.x;
        y *= v.y;
        return *this;
    }
    Vector2D addNumbers(double dx = 0, double dy = 0) const {
        return pooled(*this).addNumbersMod(dx, dy);
    }
    Vector2D& addNumbersMod(double dx = 0, double dy = 0) {
        x += dx;
        y += dy;
        return *this;
    }
    Vector2D subtractNumbers(double dx = 0, double dy = 0) const {
        return pooled(*this).subtractNumbersMod(dx, dy);
    }
    Vector2D& subtractNumbersMod(double dx = 0, double dy = 0) { return addNumbersMod(-dx, -dy); }

    /// Turns counter-clockwise on screen: the inverse of a display rotation by `angle`.
    Vector2D rotate(double angle, bool fast = false) const {
        return pooled(*this).rotateMod(angle, fast);
    }
    Vector2D& rotateMod(double angle, bool fast = false);
    /// Turns clockwise on screen about `center`.
    Vector2D rotateAbout(double angle, const Vector2D& center = ORIGIN, bool fast = false) const {
        return pooled(*this).rotateAboutMod(angle, center, fast);
    }
    Vector2D& rotateAboutMod(double angle, const Vector2D& center = ORIGIN, bool fast = false);

    Vector2D normalised(double t = 1) const { return pooled(*this).normalisedMod(t); }
    Vector2D& normalisedMod(double t = 1) { return multiplyMod(t / length()); }
    Vector2D atLeast(double l) const { return pooled(*this).atLeastMod(l); }
    Vector2D& atLeastMod(double l) { return length() >= l ? *this : normalisedMod(l); }
    Vector2D upTo(double l) const { return pooled(*this).upToMod(l); }
    Vector2D& upToMod(double l) { return length() <= l ? *this : normalisedMod(l); }
    Vector2D clamp(double min, double max) const { return pooled(*this).clampMod(min, max); }
    Vector2D& clampMod(double min, double max);
    /// (-y, x) clockwise (UP gives RIGHT), else (y, -x).
    Vector2D normal(bool clockWise = true) const { return pooled(*this).normalMod(clockWise); }
    Vector2D& normalMod(bool clockWise = true) {
        setFromNumbers(clockWise ? -y : y, clockWise ? x : -x);
        return *this;
    }
    /// Reflection about a normal `n` of length 1.
    Vector2D reflect(const Vector2D& n) const { return pooled(*this).reflectMod(n); }
    Vector2D& reflectMod(const Vector2D& n) {
        const double twice = 2 * dotProduct(n);
        return subtractNumbersMod(twice * n.x, twice * n.y);
    }
    Vector2D inverseSquare() const { return pooled(*this).inverseSquareMod(); }
    Vector2D& inverseSquareMod() { return normalisedMod(1 / lengthSqr()); }
    Vector2D interpolateTo(const Vector2D& v, double t) const {
        return pooled(*this).interpolateToMod(v, t);
    }
    Vector2D& interpolateToMod(const Vector2D& v, double t) {
        return addNumbersMod((v.x - x) * t, (v.y - y) * t);
    }
    /// The point in the local coordinates of `from`, in those of `to`.
    Vector2D switchDO(const platform::classic::DisplayObject& from,
                      const platform::classic::DisplayObject& to) const {
        return pooled(*this).switchDOMod(from, to);
    }
    Vector2D& switchDOMod(const platform::classic::DisplayObject& from,
                          const platform::classic::DisplayObject& to);
    Vector2D clone() const { return pooled(*this); }

    void setFromNumbers(double nx = 0, double ny = 0) {
        x = nx;
        y = ny;
    }
    /// (length·sin a, −length·cos a).
    void setFromAngle(double angle, double length = 1, bool fast = false);
    void setFromPoint(platform::Point p) { setFromNumbers(p.x, p.y); }
    void copy(const Vector2D& v) { *this = v; }
    void moveBy(const Vector2D& v) { addMod(v); }
    /// The object's position.
    void setFromDO(const platform::classic::DisplayObject& object);
    /// Moves the object to (x, y).
    void setToDO(platform::classic::DisplayObject& object) const;
    /// The pointer position in the object's local coordinates; unchanged
    /// while the object is on no stage, which has the pointer.
    void setFromMouse(const platform::classic::DisplayObject& object);
    void roundToNearest(double nearest = 0.01);
    void roundToPlaces(int places = 2);

    double length() const;
    double lengthSqr() const { return x * x + y * y; }
    /// atan2(x, −y), in −π to π.
    double angle() const;
    double angleTo(const Vector2D& v) const { return Vector2D(v.x - x, v.y - y).angle(); }
    double dotProduct(const Vector2D& v) const { return x * v.x + y * v.y; }
    /// Exact equality with acceptRadius 0, else a distance of at most acceptRadius.
    bool equals(const Vector2D& v, double acceptRadius = 0) const;
    bool equalsNum(double nx, double ny) const { return x == nx && y == ny; }
    /// "V2D[x, y]" with the shortest decimal text of each number.
    std::string toString() const;
    platform::Point toPoint() const { return {x, y}; }
    /// Draws an X of half-width `size` centred on (x, y) in `colour` (0xRRGGBB)
    /// on the object's vector graphics, when it has them (a sprite).
    void mark(platform::classic::DisplayObject& object, std::uint32_t colour = 0,
              double size = 1) const;

    static Vector2D interpolate(const Vector2D& a, const Vector2D& b, double t) {
        return a.interpolateTo(b, t);
    }
    static double distance(const Vector2D& a, const Vector2D& b) {
        return Vector2D(a.x - b.x, a.y - b.y).length();
    }
    /// The element closest to `position` (the earliest on ties), none for an empty list.
    static std::optional<Vector2D> nearest(const Vector2D& position,
                                           std::span<const Vector2D> list);
    static Vector2D newFromPoint(platform::Point p) { return pooled({p.x, p.y}); }
    static Vector2D newFromAngle(double angle, double length = 1);
    static Vector2D newFromDisplayObject(const platform::classic::DisplayObject& object);
    /// The pointer in the object's local coordinates ((0, 0) off a stage).
    static Vector2D newFromMouse(const platform::classic::DisplayObject& object);
    /// The centre of the object's bounds in the coordinates of `context`; a new vector.
    static Vector2D newFromTrueCenter(const platform::classic::DisplayObject& object,
                                      const platform::classic::DisplayObject& context);
    static Vector2D newFromRectCenter(const platform::Rectangle& r) {
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    static Vector2D newFromMatrix(const platform::Matrix& m) { return {m.tx, m.ty}; }

    constexpr bool operator==(const Vector2D&) const = default;

private:
    /// `value` in the pool's last spare when there is one.
    static Vector2D pooled(const Vector2D& value);
};

inline constexpr Vector2D Vector2D::UP{0, -1};
inline constexpr Vector2D Vector2D::DOWN{0, 1};
inline constexpr Vector2D Vector2D::LEFT{-1, 0};
inline constexpr Vector2D Vector2D::RIGHT{1, 0};
inline constexpr Vector2D Vector2D::ORIGIN{0, 0};

} // namespace framework
