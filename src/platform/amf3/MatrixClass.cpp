/*
 * Teaches a ClassRegistry to write a Matrix as six sealed members and to read them back by the
 * same names, so the two lambdas must stay in step.
 */
#include "platform/amf3/MatrixClass.h"

#include "platform/amf3/Mapper.h"
#include "platform/geom/Matrix.h"

namespace platform::amf3 {

void registerMatrixClass(ClassRegistry& registry) {
    registry.add<Matrix>(
        MATRIX_ALIAS,
        [](const Matrix& m, Object& out, Mapper&) {
            out.sealed.set("a", m.a);
            out.sealed.set("b", m.b);
            out.sealed.set("c", m.c);
            out.sealed.set("d", m.d);
            out.sealed.set("tx", m.tx);
            out.sealed.set("ty", m.ty);
        },
        [](const Object& in, Matrix& m, Mapper&) {
            // An absent member keeps the value `m` already had, which under Mapper::fromValue is
            // the default-constructed one.
            readMember(in, "a", m.a);
            readMember(in, "b", m.b);
            readMember(in, "c", m.c);
            readMember(in, "d", m.d);
            readMember(in, "tx", m.tx);
            readMember(in, "ty", m.ty);
        });
}

} // namespace platform::amf3
