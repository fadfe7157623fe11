#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace game::logic {

class ByteReader;
class ByteWriter;

/// One marcher: a value for each property index, all values in the one
/// numbering of MarcherGenerator.
class Element {
public:
    explicit Element(std::vector<std::int32_t> properties = {})
        : properties(std::move(properties)) {}

    std::vector<std::int32_t> properties;

    /// Whether the value at the property index equals the value; an index the
    /// marcher has no value for never matches.
    bool holds(std::int32_t property, std::int32_t value) const {
        return property >= 0 && static_cast<std::size_t>(property) < properties.size() &&
               properties[static_cast<std::size_t>(property)] == value;
    }

    std::string toString() const { return "[Element]"; }
    /// "[[Element]: 0=6, 1=17, ...]", for traces.
    std::string prettyPrint() const;

    /// The marcher record: a signed count byte, then each value as a signed byte.
    void writeToBytes(ByteWriter& bytes) const;
    /// Replaces the values with a record's; rejects a count above the number of
    /// properties and values that do not belong to their property.
    void readFromBytes(ByteReader& bytes);
};

/// An order of marchers, position 0 at the far left. The marchers are not copied.
using Order = std::vector<const Element*>;
using OrderView = std::span<const Element* const>;

/// The marchers of the list in the list's order.
Order orderOf(const std::vector<Element>& elements);

} // namespace game::logic
