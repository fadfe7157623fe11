/*
 * Keeps the run in static fields and moves it to and from one save slot. save and readSlot walk
 * the same list of numbers, followed by the puzzle and the arrangement, so the two must change
 * together. load reads the slot, backs it up and empties it if reading fails, and in both cases
 * checks that the resulting fields fit together.
 */
#include "game/game/GameData.h"

#include "framework/save/SaveManager.h"
#include "game/game/PuzzleCheck.h"
#include "platform/amf3/Decoder.h"
#include "platform/amf3/Encoder.h"
#include "platform/amf3/Mapper.h"
#include "platform/store/LocalStore.h"
#include "platform/trace/Trace.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>

namespace game {

namespace amf3 = platform::amf3;
using framework::CryptInt;
using framework::SaveManager;
using logic::GeneratorResults;

CryptInt GameData::currentScore;
CryptInt GameData::currentMoves;
CryptInt GameData::currentWhistles;
CryptInt GameData::currentTime;
CryptInt GameData::currentMode;
CryptInt GameData::bestScore;
CryptInt GameData::bestScoreHard;
CryptInt GameData::gamesPlayed;
CryptInt GameData::mute;
std::shared_ptr<GeneratorResults> GameData::currentPuzzle;
std::shared_ptr<std::vector<std::int32_t>> GameData::currentOrder;

namespace {

constexpr std::size_t SLOT = 0;
/// Copies of damaged slots kept in the backup store.
constexpr std::size_t MAX_BACKUPS = 5;

/// The nine numbers in slot order.
std::array<std::reference_wrapper<CryptInt>, 9> numbers() {
    // This order is the save format. All entries have the same type, so a reordered list would
    // still read old saves without an error, but put the values into the wrong fields.
    return {GameData::currentScore,  GameData::currentMoves, GameData::currentWhistles,
            GameData::currentTime,   GameData::currentMode,  GameData::bestScore,
            GameData::bestScoreHard, GameData::gamesPlayed,  GameData::mute};
}

amf3::Value orderToValue(const std::vector<std::int32_t>& order) {
    auto array = std::make_shared<amf3::Array>();
    array->dense.assign(order.begin(), order.end());
    return array;
}

// Throws on a wrong shape; readSlot catches that and treats the whole slot as unreadable.
std::shared_ptr<std::vector<std::int32_t>> orderFromValue(const amf3::Value& value) {
    const amf3::ArrayPtr array = value.array();
    if (!array) {
        throw amf3::DecodeError("the arrangement is not an array");
    }
    auto order = std::make_shared<std::vector<std::int32_t>>();
    order->reserve(array->dense.size());
    for (const amf3::Value& entry : array->dense) {
        const auto id = entry.int32();
        if (!id) {
            throw amf3::DecodeError("the arrangement holds something other than numbers");
        }
        order->push_back(*id);
    }
    return order;
}

// True when the order holds each id from 0 to n - 1 exactly once. Sorted, such a list equals its
// own indices: {2, 0, 1} passes, while {0, 0, 2} fails at index 1. The sort works on a copy, as
// the real order matters.
bool isArrangementOf(const std::vector<std::int32_t>& order, const GeneratorResults& puzzle) {
    if (order.size() != puzzle.elementSet.size()) {
        return false;
    }
    std::vector<std::int32_t> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (sorted[i] != static_cast<std::int32_t>(i)) {
            return false;
        }
    }
    return true;
}

} // namespace

// The day starts at 1 because checkRestoredRun rejects anything lower. The pointers are only let
// go, so another holder of the arrangement keeps its vector.
void GameData::clearPuzzle() {
    currentScore.setValue(1);
    currentMoves.setValue(0);
    currentWhistles.setValue(0);
    currentTime.setValue(0);
    currentMode.setValue(MODE_NONE);
    currentPuzzle = nullptr;
    currentOrder = nullptr;
}

void GameData::reset() {
    for (CryptInt& number : numbers()) {
        number.setValue(0);
    }
    currentPuzzle = nullptr;
    currentOrder = nullptr;
}

void GameData::load() {
    const platform::ByteArrayPtr slot = SaveManager::loadFromSlot(SLOT);
    if (!slot) {
        // With nothing saved, the fields stay as they are and the check below is skipped.
        SaveManager::saveToSlot(nullptr, SLOT);
        return;
    }
    slot->setPosition(0);
    if (!readSlot(*slot)) {
        // The copy has to be made before the slot is emptied, or the damaged data would be lost.
        keepDamagedSlot(*slot);
        SaveManager::saveToSlot(nullptr, SLOT);
    }
    // Needed after a failed read too, since the fields may then mix restored values with earlier
    // ones.
    checkRestoredRun();
}

// Returns false on any standard exception from decoding or mapping. Nothing is rolled back: if the
// fourth number fails, the first three already hold their new values.
bool GameData::readSlot(platform::ByteArray& slot) {
    try {
        for (CryptInt& number : numbers()) {
            amf3::Mapper mapper;
            const amf3::Value value = amf3::Decoder::read(slot);
            if (!mapper.is<CryptInt>(value)) {
                throw amf3::DecodeError("a run number is not a CryptInt");
            }
            number.setValue(mapper.fromValue<CryptInt>(value).value());
        }
        const amf3::Value puzzle = amf3::Decoder::read(slot);
        currentPuzzle = puzzle.isNull() ? nullptr
                                        : std::make_shared<GeneratorResults>(
                                              amf3::Mapper().fromValue<GeneratorResults>(puzzle));
        const amf3::Value order = amf3::Decoder::read(slot);
        currentOrder = order.isNull() ? nullptr : orderFromValue(order);
        return true;
    } catch (const std::exception& e) {
        platform::Trace::line(std::string("GameData: the saved run cannot be read (") + e.what() +
                              ")");
        return false;
    }
}

void GameData::keepDamagedSlot(const platform::ByteArray& slot) {
    const auto store = platform::LocalStore::getLocal(BACKUP_STORE);
    auto backups = std::make_shared<amf3::Array>();
    if (const amf3::Value* kept = store->get("slots"); kept && kept->array()) {
        // Earlier copies are carried over into a new array, which then replaces the stored one.
        backups->dense = kept->array()->dense;
    }
    backups->dense.emplace_back(std::make_shared<platform::ByteArray>(slot.data()));
    if (backups->dense.size() > MAX_BACKUPS) {
        // Drops from the front, where the oldest copies are: with five kept and one added, the
        // first of the six goes.
        backups->dense.erase(backups->dense.begin(),
                             backups->dense.end() - static_cast<std::ptrdiff_t>(MAX_BACKUPS));
    }
    store->set("slots", backups);
    // The message claims a copy only when the flush reports success.
    if (store->flush()) {
        platform::Trace::line(
            std::string("GameData: the unreadable save was copied to the store \"") + BACKUP_STORE +
            "\"");
    }
}

// Checks in two stages: a bad mode or day discards the whole run, while a bad puzzle costs only
// the puzzle and its arrangement.
void GameData::checkRestoredRun() {
    const std::int32_t mode = currentMode.value();
    if (mode < MODE_NONE || mode > MODE_HARD || currentScore.value() < 1) {
        platform::Trace::line("GameData: the saved run has no valid mode and day; starting afresh");
        clearPuzzle();
        return;
    }
    // Having no puzzle is a normal state between two days, so the run is kept as it is.
    if (!currentPuzzle) {
        return;
    }
    if (!PuzzleCheck::isPlayable(*currentPuzzle) || !currentOrder ||
        !isArrangementOf(*currentOrder, *currentPuzzle)) {
        platform::Trace::line(
            "GameData: the saved puzzle does not hold together; picking a new one");
        // Both go together, because the arrangement's ids mean nothing without their puzzle. Day,
        // mode and counters stay.
        currentPuzzle = nullptr;
        currentOrder = nullptr;
    }
}

// Null stands in for a missing puzzle or arrangement, so the slot has eleven values either way and
// readSlot can rely on their positions.
void GameData::save() {
    auto bytes = std::make_shared<platform::ByteArray>();
    for (CryptInt& number : numbers()) {
        amf3::Encoder::write(*bytes, amf3::Mapper().toValue(CryptInt(number.value())));
    }
    amf3::Encoder::write(*bytes, currentPuzzle ? amf3::Mapper().toValue(*currentPuzzle)
                                               : amf3::Value(amf3::Null{}));
    amf3::Encoder::write(*bytes,
                         currentOrder ? orderToValue(*currentOrder) : amf3::Value(amf3::Null{}));
    SaveManager::saveToSlot(bytes, SLOT);
}

} // namespace game
