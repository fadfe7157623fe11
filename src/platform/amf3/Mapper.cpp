/*
 * Holds the Mapper code that works on untyped values: finding the element list behind a value, and
 * reading single members into C++ fields. Each readMember overload hands a converter to readWith,
 * which does the lookup and the kind check.
 */
#include "platform/amf3/Mapper.h"

namespace platform::amf3 {

// The reference points into storage that `value` shares, so `value` must outlive its use.
const std::vector<Value>& Mapper::listItems(const Value& value) {
    if (const ArrayPtr array = value.array()) {
        return array->dense;
    }
    if (const ObjectVectorPtr vector = value.objectVector()) {
        return vector->items;
    }
    throw DecodeError("AMF3: value is not a list of objects");
}

namespace {
template <typename T, typename Convert>
void readWith(const Object& object, std::string_view name, T& field, Convert convert) {
    const Value* value = object.member(name);
    if (!value) {
        return;
    }
    // A member that is present but null converts to nothing and raises, unlike an absent one.
    // `field` is assigned last, so a DecodeError leaves it unchanged.
    const auto converted = convert(*value);
    if (!converted) {
        throw DecodeError("AMF3: member '" + std::string(name) + "' has the wrong kind");
    }
    field = *converted;
}
} // namespace

void readMember(const Object& object, std::string_view name, bool& field) {
    readWith(object, name, field, [](const Value& v) { return v.boolean(); });
}

void readMember(const Object& object, std::string_view name, std::int32_t& field) {
    // Doubles are truncated here: 3.9 stores 3, and NaN stores 0 instead of raising.
    readWith(object, name, field, [](const Value& v) { return v.int32(); });
}

void readMember(const Object& object, std::string_view name, double& field) {
    readWith(object, name, field, [](const Value& v) { return v.number(); });
}

void readMember(const Object& object, std::string_view name, std::string& field) {
    readWith(object, name, field, [](const Value& v) {
        const std::string* text = v.string();
        return text ? std::optional<std::string>(*text) : std::nullopt;
    });
}

} // namespace platform::amf3
