#pragma once

#include "platform/bytes/ByteArray.h"

#include <optional>
#include <string>
#include <vector>

namespace framework {

/// The strategy that reads and writes the whole list of save slots. This base
/// is only the contract: it loads nothing and saves nothing.
class AbstractSaveMethod {
public:
    /// Index = slot id; an empty slot is nullptr.
    using Slots = std::vector<platform::ByteArrayPtr>;

    explicit AbstractSaveMethod(std::string location = "saveData")
        : location(std::move(location)) {}
    virtual ~AbstractSaveMethod() = default;

    virtual std::optional<Slots> loadSlots() { return std::nullopt; }
    virtual void saveSlots(const Slots&) {}

    /// The name of the place where the slots live.
    std::string location;
};

} // namespace framework
