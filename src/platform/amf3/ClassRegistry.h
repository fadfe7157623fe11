#pragma once

#include "platform/amf3/Value.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace platform::amf3 {

class Mapper;

/// Maps class aliases to C++ types, so typed AMF3 objects can be written
/// from and read into C++ objects.
///
/// Registering a type gives its alias and two functions: one that writes the
/// object's members into the AMF3 object (the alias is set for you), one that
/// reads them back into a default-constructed object. Both get the Mapper of
/// the value being converted, for members that are typed objects themselves:
///
///     registry.add<Point>("com.example.Point",
///         [](const Point& p, Object& out, Mapper&) {
///             out.sealed.set("x", p.x);
///             out.sealed.set("y", p.y);
///         },
///         [](const Object& in, Point& p, Mapper&) {
///             readMember(in, "x", p.x);
///             readMember(in, "y", p.y);
///         });
///
/// Then `Mapper(registry).toValue(point)` makes the AMF3 object, and
/// `Mapper(registry).fromValue<Point>(value)` reads one back (see Mapper).
/// A value whose alias is not registered stays a plain Object: it is not
/// read as any C++ type.
class ClassRegistry {
public:
    template <typename T> using WriteMembers = std::function<void(const T&, Object&, Mapper&)>;
    template <typename T> using ReadMembers = std::function<void(const Object&, T&, Mapper&)>;

    struct Entry {
        std::string alias;
        std::function<void(const void*, Object&, Mapper&)> write;
        std::function<void(const Object&, void*, Mapper&)> read;
    };

    /// Registers `T` under `alias`. Registering the same type under the same
    /// alias again changes nothing; an alias or a type that is already taken
    /// otherwise raises std::logic_error.
    template <typename T>
    void add(std::string alias, WriteMembers<T> writeMembers, ReadMembers<T> readMembers) {
        Entry entry{
            std::move(alias),
            [write = std::move(writeMembers)](const void* object, Object& out, Mapper& mapper) {
                write(*static_cast<const T*>(object), out, mapper);
            },
            [read = std::move(readMembers)](const Object& in, void* object, Mapper& mapper) {
                read(in, *static_cast<T*>(object), mapper);
            }};
        add(std::type_index(typeid(T)), std::move(entry));
    }

    /// Registers `alias` for `T`, a kind that AMF3 writes under a marker of
    /// its own (byte arrays, dictionaries, strings): the alias only names the
    /// kind, as the element type of a vector of objects. The same rules as for
    /// `add` apply.
    template <typename T> void addNativeKind(std::string alias) {
        addNativeKind(std::type_index(typeid(T)), std::move(alias));
    }

    bool has(std::string_view alias) const;
    /// The alias of a registered type or native kind; empty when it has none.
    std::string aliasOf(std::type_index type) const;
    /// The entry of a type, or nullptr when it is not registered.
    const Entry* find(std::type_index type) const;
    template <typename T> const Entry* find() const { return find(std::type_index(typeid(T))); }

    void clear();

    /// The registry the app registers its classes with.
    static ClassRegistry& shared();

private:
    void add(std::type_index type, Entry entry);
    void addNativeKind(std::type_index type, std::string alias);
    /// Throws unless `alias` is free or already `type`'s; false when it is `type`'s.
    bool claim(const std::string& alias, std::type_index type) const;

    std::unordered_map<std::type_index, Entry> _byType;
    std::unordered_map<std::string, std::type_index> _byAlias;
    std::unordered_map<std::type_index, std::string> _nativeKinds;
};

} // namespace platform::amf3
