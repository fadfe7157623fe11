#pragma once

#include "framework/save/AbstractSaveMethod.h"

namespace framework {

/// Keeps the slots in the local store named `location`, as its property
/// "saveSlots": an AMF3 array of byte arrays, null for an empty slot.
class SharedObjectSaveMethod : public AbstractSaveMethod {
public:
    static constexpr const char* PROPERTY = "saveSlots";

    explicit SharedObjectSaveMethod(std::string location = "saveData")
        : AbstractSaveMethod(std::move(location)) {}

    /// The stored slots; none stored gives an empty list, which is not stored.
    std::optional<Slots> loadSlots() override;
    /// Stores the slots and flushes the store at once.
    void saveSlots(const Slots& slots) override;
};

} // namespace framework
