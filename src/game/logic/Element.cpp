/*
 * Turns a marcher into trace text, into a byte record and back, and lists a band as an order of
 * pointers. Writer and reader must keep the same layout; the reader also checks each value against
 * the lists in MarcherGenerator.
 */
#include "game/logic/Element.h"

#include "game/logic/ByteReader.h"
#include "game/logic/ByteWriter.h"
#include "game/logic/MarcherGenerator.h"
#include "game/logic/RecordError.h"

#include <algorithm>

namespace game::logic {

std::string Element::prettyPrint() const {
    std::string text = std::string("[") + toString() + ": ";
    for (std::size_t i = 0; i < properties.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += std::to_string(i) + "=" + std::to_string(properties[i]);
    }
    return text + "]";
}

void Element::writeToBytes(ByteWriter& bytes) const {
    // The limit is the most a signed count byte can carry, and it is tested before the first byte
    // goes out.
    if (properties.size() > 127) {
        throw RecordError(std::string("a marcher record holds at most 127 values, not ") +
                          std::to_string(properties.size()));
    }
    bytes.writeByte(static_cast<std::int32_t>(properties.size()));
    for (std::int32_t value : properties) {
        bytes.writeByte(value);
    }
}

void Element::readFromBytes(ByteReader& bytes) {
    // Taken before the count is read, so that both errors name the byte where the record starts.
    const std::size_t at = bytes.position();
    const std::int32_t count = bytes.readByte();
    if (count < 0 || count > MarcherGenerator::PROPERTY_COUNT) {
        throw RecordError(std::string("marcher record at byte ") + std::to_string(at) + " has " +
                          std::to_string(count) + " values; 0 to " +
                          std::to_string(MarcherGenerator::PROPERTY_COUNT) + " are possible");
    }
    // Filled apart from the member, so a throw halfway leaves the old values in place.
    std::vector<std::int32_t> values(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = bytes.readByte();
        // The check goes by position: 6 then 17 passes, while 17 then 6 fails at index 0, because
        // 17 is an instrument.
        if (!MarcherGenerator::isValueOfProperty(static_cast<std::int32_t>(i), values[i])) {
            throw RecordError(std::string("marcher record at byte ") + std::to_string(at) +
                              ": value " + std::to_string(values[i]) + " is no value of property " +
                              std::to_string(i));
        }
    }
    properties = std::move(values);
}

// The pointers refer into the caller's vector, so the order is valid only while that vector lives
// and is not reallocated.
Order orderOf(const std::vector<Element>& elements) {
    Order order(elements.size());
    std::transform(elements.begin(), elements.end(), order.begin(),
                   [](const Element& element) { return &element; });
    return order;
}

} // namespace game::logic
