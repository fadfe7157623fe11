/*
 * Keeps aliases and C++ types paired one to one. Both add functions ask claim first and change the
 * maps only when it returns true, so a refused registration leaves them untouched. An alias lives
 * in _byAlias and its type in just one of _byType and _nativeKinds.
 */
#include "platform/amf3/ClassRegistry.h"

#include <stdexcept>

namespace platform::amf3 {

bool ClassRegistry::claim(const std::string& alias, std::type_index type) const {
    const auto byAlias = _byAlias.find(alias);
    if (byAlias != _byAlias.end() && byAlias->second == type) {
        return false;
    }
    // An equal pair has returned by now, so a match here is a conflict: Point held as "a" and then
    // added as "b" throws.
    if (byAlias != _byAlias.end() || _byType.contains(type) || _nativeKinds.contains(type)) {
        throw std::logic_error("AMF3 class alias '" + alias +
                               "' or its type is already registered otherwise");
    }
    return true;
}

void ClassRegistry::add(std::type_index type, Entry entry) {
    if (claim(entry.alias, type)) {
        // Copies the alias before the next line moves the entry that holds it.
        _byAlias.emplace(entry.alias, type);
        _byType.emplace(type, std::move(entry));
    }
}

void ClassRegistry::addNativeKind(std::type_index type, std::string alias) {
    if (claim(alias, type)) {
        _byAlias.emplace(alias, type);
        _nativeKinds.emplace(type, std::move(alias));
    }
}

std::string ClassRegistry::aliasOf(std::type_index type) const {
    if (const Entry* entry = find(type)) {
        return entry->alias;
    }
    const auto native = _nativeKinds.find(type);
    return native == _nativeKinds.end() ? std::string() : native->second;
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
    _nativeKinds.clear();
}

ClassRegistry& ClassRegistry::shared() {
    static ClassRegistry instance;
    return instance;
}

} // namespace platform::amf3
