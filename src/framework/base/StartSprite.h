#pragma once

#include "platform/gpu/Sprite.h"

namespace framework {

/// The class of the GPU layer's root sprite; it adds nothing.
class StartSprite : public platform::gpu::Sprite {};

} // namespace framework
