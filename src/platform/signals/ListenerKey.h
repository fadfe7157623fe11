#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace platform {

/// Identifies one listener on a signal. A bound member function is identified
/// by its object and method, a free callback by the owner token it was added
/// under, so adding the same listener twice can be recognised.
class ListenerKey {
public:
    ListenerKey() = default;

    /// A callback owned by `owner`; `tag` tells apart several callbacks of one owner.
    explicit ListenerKey(const void* owner, std::uintptr_t tag = 0) : _owner(owner), _tag(tag) {}

    template <typename T, typename Method> static ListenerKey of(const T* object, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        static_assert(sizeof(Method) <= sizeof(MethodBytes), "unsupported member pointer size");
        ListenerKey key(object);
        std::memcpy(key._method.data(), &method, sizeof(Method));
        return key;
    }

    bool operator==(const ListenerKey&) const = default;

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    const void* _owner = nullptr;
    std::uintptr_t _tag = 0;
    MethodBytes _method{};
};

} // namespace platform
