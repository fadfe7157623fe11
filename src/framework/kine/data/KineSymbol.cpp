/*
 * Builds a symbol's per-frame child lists and its label table through chained calls. Image and
 * timeline children both pass through `add`, which checks the span and names unnamed children, and
 * a bad argument throws before the frame lists or labels change.
 */
#include "framework/kine/data/KineSymbol.h"

#include <stdexcept>
#include <utility>

namespace framework::kine {

KineSymbol::KineSymbol(int totalFrames, int firstExported, int lastExported)
    : _totalFrames(totalFrames), _firstExported(firstExported),
      _lastExported(lastExported == 0 ? totalFrames : lastExported) {
    // The check uses the resolved end: with 10 frames, a `lastExported` of 0 has already become
    // 10.
    if (totalFrames < 0 || firstExported < 1 || _lastExported > totalFrames) {
        throw std::invalid_argument("KineSymbol: bad frame range");
    }
    // Frame numbers index directly, so 10 frames need 11 slots and slot 0 stays empty.
    _frames.resize(static_cast<std::size_t>(totalFrames) + 1);
}

KineSymbol& KineSymbol::image(Frames frames, std::string name, int imageNumber,
                              const platform::Matrix& matrix, platform::Point pivot) {
    if (imageNumber < 0) {
        throw std::invalid_argument("KineSymbol: negative image number");
    }
    return add(frames, Child{std::move(name), nullptr, imageNumber, matrix, pivot});
}

KineSymbol& KineSymbol::timeline(Frames frames, std::string name,
                                 std::shared_ptr<const KineSymbol> symbol,
                                 const platform::Matrix& matrix) {
    if (!symbol || symbol.get() == this) {
        throw std::invalid_argument("KineSymbol: a child timeline needs another symbol");
    }
    return add(frames, Child{std::move(name), std::move(symbol), 0, matrix, {}});
}

KineSymbol& KineSymbol::label(std::string label, int frame) {
    if (frame < 1 || frame > _totalFrames) {
        throw std::invalid_argument("KineSymbol: label on a frame outside the timeline");
    }
    if (isExported(frame)) {
        // The lowest frame wins whatever the call order: 5 then 3 stores 3.
        auto [it, added] = _labels.try_emplace(std::move(label), frame);
        if (!added && frame < it->second) {
            it->second = frame;
        }
    }
    return *this;
}

KineSymbol& KineSymbol::add(Frames frames, Child child) {
    if (frames.first < 1 || frames.last > _totalFrames || frames.first > frames.last) {
        throw std::invalid_argument("KineSymbol: frames outside the timeline");
    }
    if (child.name.empty()) {
        // Named once before the loop, so the child keeps one name across its whole span.
        child.name = "instance" + std::to_string(++_generatedNames);
    }
    for (int f = frames.first; f <= frames.last; ++f) {
        _frames[f].push_back(child);
    }
    return *this;
}

} // namespace framework::kine
