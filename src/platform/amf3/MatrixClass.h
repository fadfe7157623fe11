#pragma once

#include "platform/amf3/ClassRegistry.h"

namespace platform::amf3 {

/// The alias under which the platform's 2D matrix travels in AMF3.
inline constexpr const char* MATRIX_ALIAS = "flash.geom.Matrix";

/// Registers platform::Matrix (members a, b, c, d, tx, ty) under MATRIX_ALIAS.
void registerMatrixClass(ClassRegistry& registry);

} // namespace platform::amf3
