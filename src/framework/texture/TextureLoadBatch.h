#pragma once

#include "framework/texture/TextureLoadResult.h"
#include "platform/time/Time.h"

#include <memory>
#include <string>
#include <vector>

namespace framework {

/// Loads atlases one at a time, 20 ms apart, then answers once with every
/// error met on the way.
class TextureLoadBatch : public std::enable_shared_from_this<TextureLoadBatch> {
public:
    static constexpr int PAUSE_MS = 20;

    TextureLoadBatch(std::vector<std::string> names, TextureLoadCallback onLoadCallback,
                     bool forcedAsync);
    ~TextureLoadBatch();

    void loadNextTexture();

private:
    void onLoadTexture(const TextureLoadResult& result);

    std::vector<std::string> _names;
    std::size_t _next = 0;
    bool _forcedAsync;
    TextureLoadCallback _onLoadCallback;
    TextureLoadResult _result;
    platform::Time::Id _pause = 0;
};

} // namespace framework
