#include "game/logic/MarcherGenerator.h"

#include <algorithm>

namespace game::logic {

bool MarcherGenerator::isValueOfProperty(std::int32_t property, std::int32_t value) {
    if (property < 0 || property >= PROPERTY_COUNT) {
        return false;
    }
    const auto& values = marcherPropertyValues[static_cast<std::size_t>(property)];
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace game::logic
