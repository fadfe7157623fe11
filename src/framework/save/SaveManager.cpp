/*
 * Keeps the save slots as one list in static state and hands it whole to a pluggable save method.
 * Reading or writing a slot goes through loadedSlots, which loads the list at first use, so a save
 * builds on what was stored instead of replacing it with a nearly empty list.
 */
#include "framework/save/SaveManager.h"

#include <stdexcept>
#include <string>

namespace framework {

std::shared_ptr<AbstractSaveMethod> SaveManager::saveMethod;
std::optional<AbstractSaveMethod::Slots> SaveManager::_saveSlots;

AbstractSaveMethod& SaveManager::method() {
    if (!saveMethod) {
        throw std::logic_error("SaveManager: no save method is set");
    }
    return *saveMethod;
}

AbstractSaveMethod::Slots& SaveManager::loadedSlots() {
    if (!_saveSlots) {
        loadAllSlots();
    }
    return *_saveSlots;
}

bool SaveManager::hasSaveData() {
    return _saveSlots && !_saveSlots->empty();
}

void SaveManager::saveToSlot(platform::ByteArrayPtr data, std::size_t slotID) {
    if (slotID > MAX_SLOT_ID) {
        throw std::out_of_range("[SaveManager.saveToSlot] Slot id " + std::to_string(slotID) +
                                " is above the highest slot id " + std::to_string(MAX_SLOT_ID));
    }
    AbstractSaveMethod::Slots& slots = loadedSlots();
    // Growing leaves null in the gap: saving to slot 4 of a list of 2 makes it 5 long, with slots
    // 2 and 3 empty.
    if (slotID >= slots.size()) {
        slots.resize(slotID + 1);
    }
    slots[slotID] = std::move(data);
    saveAllSlots();
}

platform::ByteArrayPtr SaveManager::loadFromSlot(std::size_t slotID) {
    const AbstractSaveMethod::Slots& slots = loadedSlots();
    return slotID < slots.size() ? slots[slotID] : nullptr;
}

bool SaveManager::slotHasData(std::size_t slotID) {
    return loadFromSlot(slotID) != nullptr;
}

void SaveManager::saveAllSlots() {
    method().saveSlots(loadedSlots());
}

// No result becomes an empty list, so _saveSlots is set either way and loadedSlots can dereference
// it.
void SaveManager::loadAllSlots() {
    // Byte arrays and arrays have AMF3 markers of their own, so unlike typed
    // objects they need no class alias to come back as what they were.
    _saveSlots = method().loadSlots().value_or(AbstractSaveMethod::Slots{});
}

void SaveManager::reset() {
    saveMethod.reset();
    _saveSlots.reset();
}

} // namespace framework
