#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace framework {

/// A list of one element type whose length may be fixed: while `fixed` is
/// set, its entries can be read and replaced but none added or removed.
template <typename T> class TypedVector {
public:
    TypedVector() = default;
    TypedVector(std::vector<T> items, bool fixed) : _items(std::move(items)), _fixed(fixed) {}

    bool fixed() const { return _fixed; }
    void setFixed(bool fixed) { _fixed = fixed; }

    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    T& operator[](std::size_t index) { return _items[index]; }
    const T& operator[](std::size_t index) const { return _items[index]; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    /// Appends `item`; false, changing nothing, while the length is fixed.
    bool push(T item) {
        if (_fixed) {
            return false;
        }
        _items.push_back(std::move(item));
        return true;
    }
    /// Removes the last entry; false, changing nothing, while fixed or empty.
    bool pop() {
        if (_fixed || _items.empty()) {
            return false;
        }
        _items.pop_back();
        return true;
    }

    const std::vector<T>& items() const { return _items; }

private:
    std::vector<T> _items;
    bool _fixed = false;
};

} // namespace framework
