#pragma once

#include "platform/amf3/ClassRegistry.h"
#include "platform/amf3/Errors.h"
#include "platform/amf3/Value.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace platform::amf3 {

/// Converts C++ objects of registered types to AMF3 values and back, for one
/// top-level value.
///
/// Objects held by shared pointer keep their identity: writing the same
/// pointer twice gives the same AMF3 object (which the encoder writes as a
/// reference), and reading the same AMF3 object twice gives the same pointer.
/// Reading a value that is not an object of the type's alias raises
/// DecodeError; writing a type that is not registered raises std::logic_error.
class Mapper {
public:
    explicit Mapper(const ClassRegistry& registry = ClassRegistry::shared())
        : _registry(registry) {}

    /// A typed object of T's alias holding the members of `object`.
    template <typename T> Value toValue(const T& object) {
        const ClassRegistry::Entry& entry = registered<T>();
        auto out = std::make_shared<Object>();
        out->alias = entry.alias;
        entry.write(&object, *out, *this);
        return out;
    }

    /// As above; null gives AMF3 null and a repeated pointer the same object.
    template <typename T> Value toValue(const std::shared_ptr<T>& object) {
        if (!object) {
            return Null{};
        }
        const WrittenKey key{object.get(), std::type_index(typeid(T))};
        if (auto known = _written.find(key); known != _written.end()) {
            return known->second;
        }
        if (!_writing.insert(key).second) {
            throw std::logic_error("AMF3: an object graph contains a cycle");
        }
        Value value = toValue(*object);
        _writing.erase(key);
        _written.emplace(key, value.object());
        return value;
    }

    /// Whether `value` is an object of T's registered alias.
    template <typename T> bool is(const Value& value) const {
        const ClassRegistry::Entry* entry = _registry.find<T>();
        const ObjectPtr object = value.object();
        return entry && object && object->alias == entry->alias;
    }

    /// A new T, default-constructed, then given the members of `value`.
    template <typename T> T fromValue(const Value& value) {
        T object{};
        read(value, object);
        return object;
    }

    /// As above, held by pointer; AMF3 null or undefined gives nullptr.
    template <typename T> std::shared_ptr<T> sharedFromValue(const Value& value) {
        if (value.isNullish()) {
            return nullptr;
        }
        // Keyed by type too: hostile data may offer one object as two types.
        const ReadKey key{value.object().get(), std::type_index(typeid(T))};
        if (auto known = _read.find(key); known != _read.end()) {
            return std::static_pointer_cast<T>(known->second);
        }
        auto object = std::make_shared<T>();
        read(value, *object);
        _read.emplace(key, object);
        return object;
    }

    /// A list of objects as an AMF3 array (null entries as AMF3 null).
    template <typename T> Value toArray(const std::vector<std::shared_ptr<T>>& list) {
        auto array = std::make_shared<Array>();
        array->dense.reserve(list.size());
        for (const auto& item : list) {
            array->dense.push_back(toValue(item));
        }
        return array;
    }

    /// A list of objects as a vector of objects typed by T's alias.
    template <typename T>
    Value toObjectVector(const std::vector<std::shared_ptr<T>>& list, bool fixed) {
        auto vector = std::make_shared<ObjectVector>();
        vector->typeName = registered<T>().alias;
        vector->fixed = fixed;
        vector->items.reserve(list.size());
        for (const auto& item : list) {
            vector->items.push_back(toValue(item));
        }
        return vector;
    }

    /// The objects of an AMF3 array's dense part or of a vector of objects;
    /// null entries give nullptr. Anything else raises DecodeError.
    template <typename T> std::vector<std::shared_ptr<T>> sharedListFromValue(const Value& value) {
        const std::vector<Value>& items = listItems(value);
        std::vector<std::shared_ptr<T>> list;
        list.reserve(items.size());
        for (const Value& item : items) {
            list.push_back(sharedFromValue<T>(item));
        }
        return list;
    }

private:
    template <typename T> const ClassRegistry::Entry& registered() const {
        const ClassRegistry::Entry* entry = _registry.find<T>();
        if (!entry) {
            throw std::logic_error(std::string("AMF3: no class alias registered for ") +
                                   typeid(T).name());
        }
        return *entry;
    }

    template <typename T> void read(const Value& value, T& object) {
        const ClassRegistry::Entry* entry = _registry.find<T>();
        const ObjectPtr source = value.object();
        if (!entry || !source || source->alias != entry->alias) {
            throw DecodeError(std::string("AMF3: value is not an object of ") +
                              (entry ? "'" + entry->alias + "'" : "a registered class"));
        }
        entry->read(*source, &object, *this);
    }

    static const std::vector<Value>& listItems(const Value& value);

    const ClassRegistry& _registry;
    using WrittenKey = std::pair<const void*, std::type_index>;
    std::map<WrittenKey, ObjectPtr> _written;
    std::set<WrittenKey> _writing;
    using ReadKey = std::pair<const Object*, std::type_index>;
    std::map<ReadKey, std::shared_ptr<void>> _read;
};

/// Reads a member into `field` when the object has it; a missing member
/// leaves the field as it was. Numbers accept AMF3 integers and doubles. A
/// member of another kind raises DecodeError.
void readMember(const Object& object, std::string_view name, bool& field);
void readMember(const Object& object, std::string_view name, std::int32_t& field);
void readMember(const Object& object, std::string_view name, double& field);
void readMember(const Object& object, std::string_view name, std::string& field);

} // namespace platform::amf3
