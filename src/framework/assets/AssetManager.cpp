/*
 * Holds the single asset source of the process and registers the aliases that AMF3 data needs. The
 * header's forwarding calls reach the source through source(), which throws when none is set.
 */
#include "framework/assets/AssetManager.h"

#include <stdexcept>

namespace framework {

std::shared_ptr<AbstractAssetSource>& AssetManager::current() {
    static std::shared_ptr<AbstractAssetSource> source;
    return source;
}

void AssetManager::setAssetSource(std::shared_ptr<AbstractAssetSource> source) {
    current() = std::move(source);
}

void AssetManager::registerClasses(platform::amf3::ClassRegistry& registry) {
    // The flag is not kept per registry, so a later call with a different registry adds nothing to
    // it.
    if (_registeredClasses) {
        return;
    }
    _registeredClasses = true;
    registry.addNativeKind<platform::amf3::Dictionary>(DICTIONARY_ALIAS);
    registry.addNativeKind<platform::ByteArray>(BYTE_ARRAY_ALIAS);
    registry.addNativeKind<std::string>(STRING_ALIAS);
}

AbstractAssetSource& AssetManager::source() {
    if (!current()) {
        throw std::logic_error("No asset source is set");
    }
    return *current();
}

std::optional<std::string> AssetManager::getStringFromBytes(std::string_view id) {
    const Bytes bytes = getByteArray(id);
    if (!bytes) {
        return std::nullopt;
    }
    // An empty asset gives an empty string, distinct from the nullopt of a missing one.
    return std::string(bytes->data().begin(), bytes->data().end());
}

} // namespace framework
