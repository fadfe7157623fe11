/*
 * Implements the typed reads, deep comparison and lookups of the AMF3 value model. A typed read of
 * the wrong kind gives an empty optional rather than throwing. Comparison recurses, since the
 * equality of arrays, objects and dictionaries compares the Values inside them. Lookups scan in
 * stored order.
 */
#include "platform/amf3/Value.h"

#include <cmath>

namespace platform::amf3 {

std::optional<bool> Value::boolean() const {
    if (const bool* held = get<bool>()) {
        return *held;
    }
    return std::nullopt;
}

std::optional<double> Value::number() const {
    if (const std::int32_t* held = get<std::int32_t>()) {
        return *held;
    }
    if (const double* held = get<double>()) {
        return *held;
    }
    return std::nullopt;
}

std::optional<std::int32_t> Value::int32() const {
    if (const std::int32_t* held = get<std::int32_t>()) {
        return *held;
    }
    const double* held = get<double>();
    if (!held) {
        return std::nullopt;
    }
    if (!std::isfinite(*held)) {
        return 0;
    }
    // ECMAScript ToInt32: truncate, then wrap modulo 2^32.
    double wrapped = std::fmod(std::trunc(*held), 4294967296.0);
    // fmod keeps the sign of its input, and a negative double must not be cast to an unsigned
    // type. -1.0 becomes 4294967295 here, which the final casts turn back into -1; 3000000000.0
    // ends as -1294967296.
    if (wrapped < 0) {
        wrapped += 4294967296.0;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(wrapped));
}

namespace {
// Two null pointers are equal, and one null pointer differs from any object. The same pointer
// counts as equal without a look inside, so an array holding NaN equals itself although a bare NaN
// does not.
template <typename P> bool samePointee(const P& a, const P& b) {
    return a == b || (a && b && *a == *b);
}
} // namespace

bool operator==(const Value& a, const Value& b) {
    // Kinds are never converted, so integer 1 and double 1.0 differ. Equal indexes also guarantee
    // that the get<T>() below is not null.
    if (a._storage.index() != b._storage.index()) {
        return false;
    }
    return std::visit(
        [&b](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            const T& other = *b.get<T>();
            if constexpr (requires { held.get(); }) {
                return samePointee(held, other);
            } else {
                return held == other;
            }
        },
        a._storage);
}

const Value* Members::find(std::string_view name) const {
    for (const Member& member : *this) {
        if (member.name == name) {
            return &member.value;
        }
    }
    return nullptr;
}

Value* Members::find(std::string_view name) {
    return const_cast<Value*>(std::as_const(*this).find(name));
}

void Members::set(std::string_view name, Value value) {
    if (Value* existing = find(name)) {
        *existing = std::move(value);
    } else {
        // Appending may reallocate the list, so pointers obtained from find do not survive it.
        push_back({std::string(name), std::move(value)});
    }
}

const Value* Object::member(std::string_view name) const {
    // A sealed member hides a dynamic one of the same name.
    if (const Value* value = sealed.find(name)) {
        return value;
    }
    return dynamicMembers.find(name);
}

const Value* Dictionary::find(const Value& key) const {
    for (const auto& [entryKey, value] : entries) {
        // Keys compare by content, so a distinct object with equal members also matches.
        if (entryKey == key) {
            return &value;
        }
    }
    return nullptr;
}

} // namespace platform::amf3
