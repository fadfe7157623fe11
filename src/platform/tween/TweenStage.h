#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/TweenProperty.h"

namespace platform::tween {

/// One leg of a tween: after `delay` seconds the property goes from the value
/// it has at that moment to `to` over `duration` seconds.
struct TweenStage {
    TweenProperty property;
    double to = 0;
    double duration = 0;
    Ease ease = Ease::Linear;
    double delay = 0;
};

} // namespace platform::tween
