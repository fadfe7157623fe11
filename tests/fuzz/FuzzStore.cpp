// Feeds arbitrary bytes to the game as its store file "saveData.store": the
// store, the save slots and the run state's load with its check of the
// restored run. Beside it lies a good previous version, as every write keeps
// one. Whatever the file holds, the run that comes back holds together, a file
// that is no store gives back the previous run, and saving the run and
// loading it again gives the same save.
#include "FuzzSupport.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SharedObjectSaveMethod.h"
#include "framework/utils/CryptInt.h"
#include "game/game/GameData.h"
#include "game/game/PuzzleCheck.h"
#include "game/game/PuzzleClasses.h"
#include "platform/files/BackgroundSync.h"
#include "platform/store/LocalStore.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numeric>
#include <vector>

namespace {

using framework::SaveManager;
using game::GameData;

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

std::filesystem::path storeFile() {
    return folder().path() / "saveData.store";
}

void writeFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

struct PreviousRun {
    std::vector<std::uint8_t> file;
    std::vector<std::uint8_t> slot;
};

/// A normal run on day 6, saved once: its store file and its slot.
const PreviousRun& previousRun() {
    static const PreviousRun run = [] {
        restart();
        GameData::load();
        GameData::currentMode.setValue(GameData::MODE_NORMAL);
        GameData::currentScore.setValue(6);
        GameData::bestScore.setValue(9);
        PreviousRun saved;
        saved.slot = saveAndRead();
        std::ifstream in(storeFile(), std::ios::binary);
        saved.file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return saved;
    }();
    return run;
}

bool isStoreFile(const std::uint8_t* data, std::size_t size) {
    static constexpr std::uint8_t MAGIC[] = {'M', 'B', 'L', 'S', 1};
    return size >= sizeof MAGIC && std::equal(std::begin(MAGIC), std::end(MAGIC), data);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > fuzz::LARGEST_INPUT) {
        return 0;
    }
    fuzz::silenceTraces();
    static const bool registered = [] {
        framework::CryptInt::registerClass();
        game::PuzzleClasses::registerClasses();
        return true;
    }();
    (void)registered;
    const PreviousRun& previous = previousRun();
    for (const auto& entry : std::filesystem::directory_iterator(folder().path())) {
        std::filesystem::remove_all(entry.path());
    }
    writeFile(storeFile(), data, size);
    writeFile(storeFile().string() + ".previous", previous.file.data(), previous.file.size());

    restart();
    GameData::load();
    checkRestoredRun();
    const std::vector<std::uint8_t> saved = saveAndRead();
    if (!isStoreFile(data, size)) {
        fuzz::check(saved == previous.slot);
    }

    restart();
    GameData::load();
    checkRestoredRun();
    fuzz::check(saveAndRead() == saved);
    // A worker still busy would work on in the folder the next input
    // empties, and at exit its allocations would look leaked.
    platform::files::BackgroundSync::drain();
    return 0;
}
