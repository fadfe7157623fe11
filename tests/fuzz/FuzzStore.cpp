// Feeds arbitrary bytes to the game as its store file "saveData.store": the
// store, the save slots and the run state's load with its check of the
// restored run. Whatever the file holds, the run that comes back holds
// together, and saving it and loading it again gives the same save.
#include "FuzzSupport.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SharedObjectSaveMethod.h"
#include "framework/utils/CryptInt.h"
#include "game/game/GameData.h"
#include "game/game/PuzzleCheck.h"
#include "game/game/PuzzleClasses.h"
#include "platform/store/LocalStore.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <numeric>
#include <vector>

namespace {

using framework::SaveManager;
using game::GameData;

/// Inputs beyond this are passed over; real stores hold a few hundred bytes.
constexpr std::size_t LARGEST_INPUT = 64 * 1024;

const testing_support::TempFolder& folder() {
    static const testing_support::TempFolder instance("fuzz-store");
    return instance;
}

/// What a new process sees before the gameplay screen loads the run.
void restart() {
    GameData::reset();
    SaveManager::reset();
    platform::LocalStore::reset();
    platform::LocalStore::setFolder(folder().path());
    SaveManager::saveMethod = std::make_shared<framework::SharedObjectSaveMethod>();
    GameData::clearPuzzle();
}

void checkRestoredRun() {
    const std::int32_t mode = GameData::currentMode.value();
    fuzz::check(mode >= GameData::MODE_NONE && mode <= GameData::MODE_HARD);
    fuzz::check(GameData::currentScore.value() >= 1);
    if (!GameData::currentPuzzle) {
        return;
    }
    fuzz::check(game::PuzzleCheck::isPlayable(*GameData::currentPuzzle));
    fuzz::check(GameData::currentOrder != nullptr);
    std::vector<std::int32_t> order = *GameData::currentOrder;
    std::sort(order.begin(), order.end());
    std::vector<std::int32_t> ids(GameData::currentPuzzle->elementSet.size());
    std::iota(ids.begin(), ids.end(), 0);
    fuzz::check(order == ids);
}

std::vector<std::uint8_t> saveAndRead() {
    GameData::save();
    const auto slot = SaveManager::loadFromSlot(0);
    fuzz::check(slot != nullptr);
    return slot->data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > LARGEST_INPUT) {
        return 0;
    }
    fuzz::silenceTraces();
    static const bool registered = [] {
        framework::CryptInt::registerClass();
        game::PuzzleClasses::registerClasses();
        return true;
    }();
    (void)registered;
    for (const auto& entry : std::filesystem::directory_iterator(folder().path())) {
        std::filesystem::remove_all(entry.path());
    }
    std::ofstream(folder().path() / "saveData.store", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    restart();
    GameData::load();
    checkRestoredRun();
    const std::vector<std::uint8_t> saved = saveAndRead();

    restart();
    GameData::load();
    checkRestoredRun();
    fuzz::check(saveAndRead() == saved);
    return 0;
}
