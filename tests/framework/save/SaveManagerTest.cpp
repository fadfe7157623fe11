/*
 * Checks that save slots keep their contents over a restart, and how missing, empty and
 * out-of-range slots are answered. The static SaveManager works through a save method on
 * LocalStore, which the fixture points at a temporary folder. restart() drops what both hold in
 * memory, so what is read afterwards comes from that folder.
 */
#include "framework/save/SaveManager.h"

#include "framework/save/SharedObjectSaveMethod.h"
#include "platform/store/LocalStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using framework::SaveManager;
using platform::LocalStore;

namespace {

class SaveManagerTest : public ::testing::Test {
protected:
    void SetUp() override { restart(); }
    // Runs before the folder member is destroyed, so the store lets go of the folder first.
    void TearDown() override {
        SaveManager::reset();
        LocalStore::reset();
    }

    /// What a new process sees: nothing loaded, stores read afresh.
    void restart() {
        SaveManager::reset();
        LocalStore::reset();
        LocalStore::setFolder(folder.path());
        // Needed again after the reset, since slot operations without a save method throw.
        SaveManager::saveMethod = std::make_shared<framework::SharedObjectSaveMethod>();
    }

    static platform::ByteArrayPtr bytes(std::vector<std::uint8_t> content) {
        return std::make_shared<platform::ByteArray>(std::move(content));
    }

    testing_support::TempFolder folder;
};

} // namespace

TEST_F(SaveManagerTest, AFirstStartHasNoSlotsAndStoresNone) {
    EXPECT_FALSE(SaveManager::hasSaveData());
    EXPECT_EQ(SaveManager::loadFromSlot(0), nullptr);
    EXPECT_FALSE(SaveManager::hasSaveData());
    // Reading an absent slot must not create the list in the store.
    EXPECT_EQ(LocalStore::getLocal("saveData")->get("saveSlots"), nullptr);
}

TEST_F(SaveManagerTest, EmptyingSlotZeroLeavesOneEmptyEntry) {
    SaveManager::saveToSlot(nullptr, 0);
    EXPECT_FALSE(SaveManager::slotHasData(0));
    // The list has one entry now, and that counts here, not whether a slot holds data.
    EXPECT_TRUE(SaveManager::hasSaveData());
}

TEST_F(SaveManagerTest, SavingPastTheEndLengthensTheListWithEmptySlots) {
    // Slots 0 to 2 are filled with empty entries, giving four in all; slot 4 lies past the end and
    // reads as empty too.
    SaveManager::saveToSlot(bytes({}), 3);
    EXPECT_TRUE(SaveManager::slotHasData(3)) << "an empty byte array is data";
    for (std::size_t slot : {0u, 1u, 2u, 4u}) {
        EXPECT_FALSE(SaveManager::slotHasData(slot));
    }
    restart();
    EXPECT_TRUE(SaveManager::slotHasData(3));
    EXPECT_FALSE(SaveManager::slotHasData(2));
}

TEST_F(SaveManagerTest, SlotsSurviveARestartAndAreHandedOutThemselves) {
    SaveManager::saveToSlot(bytes({9, 8, 7}), 0);
    restart();
    EXPECT_FALSE(SaveManager::hasSaveData()) << "nothing is loaded before a slot operation";
    const platform::ByteArrayPtr slot = SaveManager::loadFromSlot(0);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->data(), (std::vector<std::uint8_t>{9, 8, 7}));
    EXPECT_EQ(SaveManager::loadFromSlot(0), slot);

    // The loaded array's position is 0, so the 6 replaces the 9.
    slot->writeByte(6); // changes what the next save writes
    SaveManager::saveAllSlots();
    restart();
    EXPECT_EQ(SaveManager::loadFromSlot(0)->data(), (std::vector<std::uint8_t>{6, 8, 7}));
}

TEST_F(SaveManagerTest, AStoreWithoutASlotListReadsAsNoSlots) {
    auto store = LocalStore::getLocal("saveData");
    store->set("saveSlots", "not a list");
    // Flushed so that the value is in the folder when the restart reads it.
    store->flush();
    restart();
    EXPECT_EQ(SaveManager::loadFromSlot(0), nullptr);
}

TEST_F(SaveManagerTest, SlotOperationsNeedASaveMethod) {
    SaveManager::reset();
    EXPECT_THROW(SaveManager::loadFromSlot(0), std::logic_error);
}

TEST_F(SaveManagerTest, SlotIdsBeyondTheLastAreRefusedAndChangeNothing) {
    SaveManager::saveToSlot(bytes({7}), 0);
    const std::size_t last = SaveManager::MAX_SLOT_ID;
    // A list reaching a slot needs slot + 1 entries, and for SIZE_MAX that sum wraps to 0, so the
    // id has to be refused before such arithmetic.
    for (const std::size_t slot : {last + 1, std::size_t{1} << 31, SIZE_MAX}) {
        SCOPED_TRACE(slot);
        EXPECT_THROW(SaveManager::saveToSlot(bytes({1}), slot), std::out_of_range);
        EXPECT_FALSE(SaveManager::slotHasData(slot));
    }
    restart();
    EXPECT_TRUE(SaveManager::slotHasData(0));
    EXPECT_FALSE(SaveManager::slotHasData(1));
    // The limit itself is a valid slot.
    SaveManager::saveToSlot(bytes({2}), last);
    EXPECT_TRUE(SaveManager::slotHasData(last));
}
