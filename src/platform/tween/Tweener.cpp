#include "platform/tween/Tweener.h"

#include "platform/time/Time.h"
#include "platform/tween/SerialTween.h"

#include <algorithm>

namespace platform::tween {

std::vector<SerialTween*>& Tweener::playing() {
    static std::vector<SerialTween*> tweens;
    return tweens;
}

void Tweener::add(SerialTween* tween) {
    auto& tweens = playing();
    if (std::find(tweens.begin(), tweens.end(), tween) == tweens.end()) {
        tweens.push_back(tween);
    }
}

void Tweener::remove(SerialTween* tween) {
    std::erase(playing(), tween);
}

void Tweener::step() {
    const std::int64_t now = Time::millis();
    // A tween's completion may start, stop or destroy others.
    const std::vector<SerialTween*> snapshot = playing();
    for (SerialTween* tween : snapshot) {
        const auto& tweens = playing();
        if (std::find(tweens.begin(), tweens.end(), tween) != tweens.end()) {
            tween->advance(now);
        }
    }
}

} // namespace platform::tween
