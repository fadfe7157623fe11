#pragma once

#include "framework/save/AbstractSaveMethod.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace framework {

/// Numbered save slots, each a byte array or empty, loaded through
/// `saveMethod` at the first slot operation and kept in memory. Every save
/// writes the whole list back through the save method.
///
/// Byte arrays handed out by loadFromSlot are the stored ones, not copies: a
/// caller that changes one changes what the next save writes.
class SaveManager {
public:
    /// Must be set before the first slot operation.
    static std::shared_ptr<AbstractSaveMethod> saveMethod;

    /// True once the slots are loaded and the list has an entry (even an
    /// empty one). Never loads.
    static bool hasSaveData();
    /// The highest slot id that `saveToSlot` takes; the list of slots is
    /// written whole at every save, so it stays short.
    static constexpr std::size_t MAX_SLOT_ID = 255;

    /// Sets slot `slotID` (nullptr empties it; the list grows as needed), then
    /// saves all slots. An id above MAX_SLOT_ID throws std::out_of_range and
    /// changes nothing.
    static void saveToSlot(platform::ByteArrayPtr data, std::size_t slotID);
    /// The slot's byte array itself, or nullptr when it is empty.
    static platform::ByteArrayPtr loadFromSlot(std::size_t slotID);
    static bool slotHasData(std::size_t slotID);
    static void saveAllSlots();
    /// Replaces the slots in memory by what the save method loads.
    static void loadAllSlots();

    /// Back to the state at start: nothing loaded, no save method.
    static void reset();

protected:
    static std::optional<AbstractSaveMethod::Slots> _saveSlots;

private:
    static AbstractSaveMethod::Slots& loadedSlots();
    static AbstractSaveMethod& method();
};

} // namespace framework
