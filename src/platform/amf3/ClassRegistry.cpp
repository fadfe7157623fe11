#include "platform/amf3/ClassRegistry.h"

#include <stdexcept>

namespace platform::amf3 {

void ClassRegistry::add(std::type_index type, Entry entry) {
    const auto byAlias = _byAlias.find(entry.alias);
    const auto byType = _byType.find(type);
    if (byAlias != _byAlias.end() && byAlias->second == type) {
        return;
    }
    if (byAlias != _byAlias.end() || byType != _byType.end()) {
        throw std::logic_error("AMF3 class alias '" + entry.alias +
                               "' or its type is already registered otherwise");
    }
    _byAlias.emplace(entry.alias, type);
    _byType.emplace(type, std::move(entry));
}

bool ClassRegistry::has(std::string_view alias) const {
    return _byAlias.contains(std::string(alias));
}

const ClassRegistry::Entry* ClassRegistry::find(std::type_index type) const {
    const auto found = _byType.find(type);
    return found == _byType.end() ? nullptr : &found->second;
}

void ClassRegistry::clear() {
    _byType.clear();
    _byAlias.clear();
}

ClassRegistry& ClassRegistry::shared() {
    static ClassRegistry instance;
    return instance;
}

} // namespace platform::amf3
