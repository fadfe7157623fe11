#pragma once

#include "platform/time/Time.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace framework {

/// Adds atlases in slices of about `timeAllowed` ms with 20 ms pauses between
/// them, then calls back once. Each slice adds at least one atlas.
class TextureAddBatch : public std::enable_shared_from_this<TextureAddBatch> {
public:
    static constexpr int PAUSE_MS = 20;

    TextureAddBatch(std::vector<std::string> names, std::vector<std::string> filenames,
                    std::vector<std::vector<std::string>> prefixes, std::vector<double> scales,
                    std::function<void()> onAddCallback, int timeAllowed);
    ~TextureAddBatch();

    /// Runs one slice.
    void addNextTexture();

private:
    std::vector<std::string> _names, _filenames;
    std::vector<std::vector<std::string>> _prefixes;
    std::vector<double> _scales;
    std::size_t _next = 0;
    int _timeAllowed;
    std::function<void()> _onAddCallback;
    platform::Time::Id _pause = 0;
};

} // namespace framework
