#pragma once

#include "platform/bytes/ByteArray.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform::amf3 {

struct Array;
struct Object;
struct ObjectVector;
struct Dictionary;
template <typename T> struct NumberVector;

struct Undefined {
    bool operator==(const Undefined&) const = default;
};
struct Null {
    bool operator==(const Null&) const = default;
};
/// Milliseconds since 1970-01-01 UTC.
struct Date {
    double millis = 0;
    bool operator==(const Date&) const = default;
};
/// XML text, either a legacy XMLDocument or an E4X XML value.
struct Xml {
    std::string text;
    bool document = false;
    bool operator==(const Xml&) const = default;
};

using ArrayPtr = std::shared_ptr<Array>;
using ObjectPtr = std::shared_ptr<Object>;
using IntVectorPtr = std::shared_ptr<NumberVector<std::int32_t>>;
using UIntVectorPtr = std::shared_ptr<NumberVector<std::uint32_t>>;
using DoubleVectorPtr = std::shared_ptr<NumberVector<double>>;
using ObjectVectorPtr = std::shared_ptr<ObjectVector>;
using DictionaryPtr = std::shared_ptr<Dictionary>;

/// One AMF3 value.
///
/// Scalars are held by value; arrays, objects, byte arrays, vectors and
/// dictionaries by shared pointer, because AMF3 passes them by reference: the
/// encoder writes a second occurrence of the same pointer as a reference, and
/// the decoder hands out one pointer for every reference to one value.
/// Decoded graphs never contain cycles.
class Value {
public:
    using Storage = std::variant<Undefined, Null, bool, std::int32_t, double, std::string, Date,
                                 Xml, ArrayPtr, ObjectPtr, ByteArrayPtr, IntVectorPtr,
                                 UIntVectorPtr, DoubleVectorPtr, ObjectVectorPtr, DictionaryPtr>;

    Value() = default;
    Value(Undefined) {}
    Value(Null v) : _storage(v) {}
    Value(std::nullptr_t) : _storage(Null{}) {}
    Value(bool v) : _storage(v) {}
    Value(std::int32_t v) : _storage(v) {}
    Value(double v) : _storage(v) {}
    Value(std::string v) : _storage(std::move(v)) {}
    Value(std::string_view v) : _storage(std::string(v)) {}
    Value(const char* v) : _storage(std::string(v)) {}
    Value(Date v) : _storage(v) {}
    Value(Xml v) : _storage(std::move(v)) {}
    // Null pointers of the shared kinds stand for AMF3 null.
    Value(ArrayPtr v) : Value(std::move(v), 0) {}
    Value(ObjectPtr v) : Value(std::move(v), 0) {}
    Value(ByteArrayPtr v) : Value(std::move(v), 0) {}
    Value(IntVectorPtr v) : Value(std::move(v), 0) {}
    Value(UIntVectorPtr v) : Value(std::move(v), 0) {}
    Value(DoubleVectorPtr v) : Value(std::move(v), 0) {}
    Value(ObjectVectorPtr v) : Value(std::move(v), 0) {}
    Value(DictionaryPtr v) : Value(std::move(v), 0) {}

    const Storage& storage() const { return _storage; }

    template <typename T> bool is() const { return std::holds_alternative<T>(_storage); }
    /// The held alternative, or nullptr when the value holds another kind.
    template <typename T> const T* get() const { return std::get_if<T>(&_storage); }

    bool isUndefined() const { return is<Undefined>(); }
    bool isNull() const { return is<Null>(); }
    /// Null or undefined.
    bool isNullish() const { return isNull() || isUndefined(); }

    std::optional<bool> boolean() const;
    /// An AMF3 integer or double as a double.
    std::optional<double> number() const;
    /// An AMF3 integer, or a double converted as ActionScript assigns a Number
    /// to an int (truncated, modulo 2^32; NaN and infinities give 0).
    std::optional<std::int32_t> int32() const;
    const std::string* string() const { return get<std::string>(); }

    /// The pointer of a shared kind, or nullptr for every other value.
    ArrayPtr array() const { return pointer<ArrayPtr>(); }
    ObjectPtr object() const { return pointer<ObjectPtr>(); }
    ByteArrayPtr byteArray() const { return pointer<ByteArrayPtr>(); }
    IntVectorPtr intVector() const { return pointer<IntVectorPtr>(); }
    UIntVectorPtr uintVector() const { return pointer<UIntVectorPtr>(); }
    DoubleVectorPtr doubleVector() const { return pointer<DoubleVectorPtr>(); }
    ObjectVectorPtr objectVector() const { return pointer<ObjectVectorPtr>(); }
    DictionaryPtr dictionary() const { return pointer<DictionaryPtr>(); }

    /// Deep equality: shared values compare by content, not by pointer.
    friend bool operator==(const Value& a, const Value& b);

private:
    template <typename P> Value(P pointer, int) {
        if (pointer) {
            _storage = std::move(pointer);
        } else {
            _storage = Null{};
        }
    }
    template <typename P> P pointer() const {
        const P* held = get<P>();
        return held ? *held : P();
    }

    Storage _storage;
};

/// A named member of an object or an associative array entry.
struct Member {
    std::string name;
    Value value;
    bool operator==(const Member&) const = default;
};

/// A list of members looked up by name (first match wins).
struct Members : std::vector<Member> {
    using std::vector<Member>::vector;

    const Value* find(std::string_view name) const;
    Value* find(std::string_view name);
    /// Replaces the member of that name, or appends it.
    void set(std::string_view name, Value value);
};

/// An AMF3 array: a dense part indexed from 0 and an associative part of
/// string keys.
struct Array {
    std::vector<Value> dense;
    Members associative;
    bool operator==(const Array&) const = default;
};

/// An AMF3 object. An empty alias is an anonymous object. Sealed members are
/// those listed by the object's traits, in that order; a dynamic object also
/// carries name/value pairs of its own.
struct Object {
    std::string alias;
    Members sealed;
    bool dynamic = false;
    Members dynamicMembers;

    /// A sealed member by name, else a dynamic one, else nullptr.
    const Value* member(std::string_view name) const;
    bool operator==(const Object&) const = default;
};

/// `Vector.<int>`, `Vector.<uint>` and `Vector.<Number>`.
template <typename T> struct NumberVector {
    bool fixed = false;
    std::vector<T> items;
    bool operator==(const NumberVector&) const = default;
};

/// A vector of objects; `typeName` is its element type ("String", a class
/// alias, or "*" for untyped elements).
struct ObjectVector {
    std::string typeName;
    bool fixed = false;
    std::vector<Value> items;
    bool operator==(const ObjectVector&) const = default;
};

/// A dictionary: keys of any kind, kept in the order read or added.
struct Dictionary {
    bool weakKeys = false;
    std::vector<std::pair<Value, Value>> entries;
    /// The value of the first entry whose key equals `key`, or nullptr.
    const Value* find(const Value& key) const;
    bool operator==(const Dictionary&) const = default;
};

} // namespace platform::amf3
