#pragma once

#include "framework/assets/sources/AbstractAssetSource.h"

#include <string>
#include <vector>

namespace testing_support {

/// Assets held in memory: the special cache, set through `put`, and nothing else.
class MemoryAssetSource : public framework::AbstractAssetSource {
public:
    void put(const std::string& id, std::vector<std::uint8_t> bytes) {
        _files.insert_or_assign(id, std::make_shared<platform::ByteArray>(std::move(bytes)));
        setSpecialCache(_files);
    }

    bool hasAsset(std::string_view id) const override { return cachedBytes(id) != nullptr; }
    Bytes getByteArray(std::string_view id) const override { return cachedBytes(id); }

private:
    Cache _files;
};

} // namespace testing_support
