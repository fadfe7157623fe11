#pragma once

#include <functional>
#include <string>
#include <vector>

namespace framework {

/// How an atlas load or a load batch ended: no errors on success.
struct TextureLoadResult {
    std::vector<std::string> errors;

    bool ok() const { return errors.empty(); }
};

using TextureLoadCallback = std::function<void(const TextureLoadResult& result)>;

} // namespace framework
