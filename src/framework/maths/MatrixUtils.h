#pragma once

#include "platform/geom/Matrix.h"

namespace framework {

/// In-place operations on the platform's affine matrix; none allocates.
class MatrixUtils {
public:
    using Matrix = platform::Matrix;

    static double getScaleX(const Matrix& m);
    static double getScaleY(const Matrix& m);
    static double getSkewXRadians(const Matrix& m);
    static double getSkewYRadians(const Matrix& m);
    /// Makes the x axis `scaleX` long, keeping its direction.
    static void setScaleX(Matrix& m, double scaleX);
    static void setScaleY(Matrix& m, double scaleY);

    static void copy(Matrix& to, const Matrix& from) { to = from; }
    /// `to` becomes `to` followed by `from`.
    static void concat(Matrix& to, const Matrix& from) { to.concat(from); }
    static void identity(Matrix& m) { m = Matrix{}; }
    /// A singular matrix has no inverse and becomes the identity.
    static void invert(Matrix& m) { m.invert(); }
    static void setTo(Matrix& m, double a, double b, double c, double d, double tx, double ty) {
        m = {a, b, c, d, tx, ty};
    }
    static void translate(Matrix& m, double dx, double dy);
    /// A scaling applied after `m`.
    static void scale(Matrix& m, double sx, double sy);
    /// A rotation by `angle` radians (within -3π to 3π) applied after `m`, with the fast sine.
    static void rotate(Matrix& m, double angle);
};

} // namespace framework
