/*
 * Checks how a run held in GameData's static values goes through save and load: what the slot
 * contains, what a later process gets back, and what becomes of damaged bytes or a run that makes
 * no sense. The usual path is to fill the statics, save into slot 0, call restart() so that the
 * run survives only in the temporary folder, clear the run and load it. Statics, save manager,
 * local store and class registry belong to the process, so the fixture sets them up afresh for
 * each test. Unreadable slots must be emptied and their bytes kept in a backup store.
 */
#include "game/game/GameData.h"

#include "framework/save/SaveManager.h"
#include "framework/save/SharedObjectSaveMethod.h"
#include "game/game/PuzzleClasses.h"
#include "game/game/SlotReader.h"
#include "platform/amf3/ClassRegistry.h"
#include "platform/amf3/Encoder.h"
#include "platform/amf3/Mapper.h"
#include "platform/files/BackgroundSync.h"
#include "platform/store/LocalStore.h"
#include "platform/trace/Trace.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using framework::CryptInt;
using framework::SaveManager;
using game::GameData;
using game::logic::Element;
using game::logic::GeneratorResults;
using game::logic::Rule;
using platform::LocalStore;
namespace amf3 = platform::amf3;

namespace {

// The puzzle sits at the lower limits load() accepts: a later test takes away one marcher or one
// clue and the puzzle is refused. The Rule arguments are ruleType, inverted, propA, propB, valA,
// valB, isUniqueA, isUniqueB, as the slot's text form shows. The -1 in the second clue takes a
// negative number through the format.
std::shared_ptr<GeneratorResults> hardPuzzle() {
    std::vector<Rule> rules = {Rule(2, false, 0, 2, 6, 25, true, false),
                               Rule(6, true, 0, -1, 12, -1, true, false)};
    // Not a constructor argument, so it is set by hand before the clues are moved into the
    // results. The second clue keeps 0.
    rules[0].matchingSolutions = 3;
    std::vector<Element> marchers = {Element({6, 17, 24, 29, 32, 35}),
                                     Element({7, 16, 25, 30, 33, 36}),
                                     Element({12, 20, 27, 29, 31, 34})};
    return std::make_shared<GeneratorResults>(std::move(rules), std::move(marchers));
}

class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry outlives a test, and one test empties it on purpose. Registration has to
        // come before any load, because a class without its alias is read back as a plain object.
        amf3::ClassRegistry::shared().clear();
        CryptInt::registerClass();
        game::PuzzleClasses::registerClasses();
        platform::Trace::setSink([this](std::string_view line) { traces.emplace_back(line); });
        restart();
    }
    void TearDown() override {
        platform::Trace::reset();
        // Runs while the fixture's members still exist: the trace sink writes to traces, and the
        // store works in the temporary folder.
        GameData::reset();
        SaveManager::reset();
        LocalStore::reset();
    }

    /// What a new process sees before the gameplay screen starts.
    void restart() {
        // The class registry and the traces collected so far are left alone. The store gets the
        // same folder again, so files are the one way a run gets across. The save method is
        // assigned after SaveManager::reset() so that the reset cannot undo it.
        GameData::reset();
        SaveManager::reset();
        LocalStore::reset();
        LocalStore::setFolder(folder.path());
        SaveManager::saveMethod = std::make_shared<framework::SharedObjectSaveMethod>();
    }

    // Leaves currentWhistles to clearPuzzle(), which is why the expected lists have 0 in third
    // place. The other numbers are chosen to differ from a fresh run, so a value that was not
    // restored shows up.
    static void startHardRun() {
        GameData::clearPuzzle();
        GameData::currentMode.setValue(GameData::MODE_HARD);
        GameData::currentScore.setValue(5);
        GameData::currentMoves.setValue(3);
        GameData::currentTime.setValue(45000);
        GameData::bestScore.setValue(7);
        GameData::bestScoreHard.setValue(4);
        // Adds to the present count instead of setting it. A test that expects 2 therefore needs a
        // reset GameData first; a second call without one would give 4.
        GameData::gamesPlayed.setValue(GameData::gamesPlayed.value() + 2);
        GameData::mute.setValue(1);
        GameData::currentPuzzle = hardPuzzle();
        GameData::currentOrder =
            std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{2, 0, 1});
    }

    // The order is that of the first nine values in the slot, so the same list can be read against
    // the numbers passed to cryptInts().
    static std::vector<std::int32_t> numbers() {
        return {GameData::currentScore.value(),
                GameData::currentMoves.value(),
                GameData::currentWhistles.value(),
                GameData::currentTime.value(),
                GameData::currentMode.value(),
                GameData::bestScore.value(),
                GameData::bestScoreHard.value(),
                GameData::gamesPlayed.value(),
                GameData::mute.value()};
    }

    // Goes round GameData::save(), so a test can put bytes into slot 0 that a real run would not
    // produce.
    static void storeSlot(const std::vector<std::uint8_t>& bytes) {
        SaveManager::saveToSlot(std::make_shared<platform::ByteArray>(bytes), 0);
    }

    // Each number is a write of its own with a new Mapper, the layout a save has: every CryptInt
    // in the slot repeats its full traits instead of referring to an earlier one. Fewer than nine
    // numbers give a slot that ends early, and a tenth lands where the puzzle belongs.
    static std::vector<std::uint8_t> cryptInts(std::initializer_list<std::int32_t> values) {
        platform::ByteArray bytes;
        for (std::int32_t v : values) {
            amf3::Encoder::write(bytes, amf3::Mapper().toValue(CryptInt(v)));
        }
        return bytes.data();
    }

    // In AMF3 the byte 0x00 is undefined and 0x01 is null. A null puzzle is a legal save, so this
    // slot checks that undefined is not taken for the same thing.
    static std::vector<std::uint8_t> withUndefinedPuzzle() {
        std::vector<std::uint8_t> bytes = cryptInts({3, 0, 0, 0, 1, 0, 0, 0, 0});
        bytes.insert(bytes.end(), {0x00, 0x01});
        return bytes;
    }

    /// The byte arrays kept in the backup store, as a later process sees them.
    std::vector<std::vector<std::uint8_t>> backups() {
        // Dropping the store's memory first makes the next getLocal() read the file, so the result
        // shows what was really written.
        LocalStore::reset();
        LocalStore::setFolder(folder.path());
        std::vector<std::vector<std::uint8_t>> kept;
        // When nothing was ever set aside there is no "slots" member, and the list comes back
        // empty.
        if (const amf3::Value* slots = LocalStore::getLocal(GameData::BACKUP_STORE)->get("slots")) {
            for (const amf3::Value& slot : slots->array()->dense) {
                kept.push_back(slot.byteArray()->data());
            }
        }
        return kept;
    }

    testing_support::TempFolder folder;
    std::vector<std::string> traces;
};

} // namespace

// The full round trip: save, new process, load, compare. The second save at the end has to give
// the very bytes of the first, which also covers members that no expectation names.
TEST_F(GameDataTest, AHardRunSavedByOneProcessIsRestoredByAnother) {
    startHardRun();
    GameData::save();
    const std::vector<std::uint8_t> saved = SaveManager::loadFromSlot(0)->data();

    restart();
    // Puts the run's values back to their defaults, so that what is compared afterwards must come
    // from the slot.
    GameData::clearPuzzle();
    GameData::load();
    EXPECT_EQ(numbers(), (std::vector<std::int32_t>{5, 3, 0, 45000, 2, 7, 4, 2, 1}));
    ASSERT_TRUE(GameData::currentPuzzle);
    const GeneratorResults& puzzle = *GameData::currentPuzzle;
    ASSERT_EQ(puzzle.ruleSet.size(), 2u);
    EXPECT_TRUE(puzzle.ruleSet[0].isUniqueA) << "the save keeps the uniqueness flags";
    EXPECT_EQ(puzzle.ruleSet[0].matchingSolutions, 3);
    EXPECT_TRUE(puzzle.ruleSet[1].inverted);
    EXPECT_EQ(puzzle.ruleSet[1].valB, -1);
    // hardPuzzle() sets neither flag; the results work them out from the clues when they are
    // built, and the save carries them.
    EXPECT_TRUE(puzzle.hasInverseRule);
    EXPECT_TRUE(puzzle.hasFarLeftRightRule);
    ASSERT_EQ(puzzle.elementSet.size(), 3u);
    EXPECT_EQ(puzzle.elementSet[2].properties, (std::vector<std::int32_t>{12, 20, 27, 29, 31, 34}));
    ASSERT_TRUE(GameData::currentOrder);
    EXPECT_EQ(*GameData::currentOrder, (std::vector<std::int32_t>{2, 0, 1}));

    GameData::save();
    EXPECT_EQ(SaveManager::loadFromSlot(0)->data(), saved) << "the format is stable";
    EXPECT_TRUE(traces.empty());
}

// The loss is limited to one move because the store keeps an earlier version to fall back on.
// Moves are 3 in the first save and 4 in the second, so the 3 expected after loading proves which
// version was read.
TEST_F(GameDataTest, ADamagedStoreFileCostsOnlyTheLastMove) {
    startHardRun();
    GameData::save();
    // Moves are far apart: the first save is on disk before the next one.
    platform::files::BackgroundSync::drain();
    GameData::currentMoves.setValue(4);
    GameData::save();
    const std::filesystem::path store = LocalStore::getLocal("saveData")->path();
    // Cutting the file in half leaves a beginning that looks right and an end that is missing, as
    // an interrupted write would.
    std::filesystem::resize_file(store, std::filesystem::file_size(store) / 2);

    restart();
    GameData::clearPuzzle();
    GameData::load();
    EXPECT_EQ(numbers(), (std::vector<std::int32_t>{5, 3, 0, 45000, 2, 7, 4, 2, 1}));
    ASSERT_TRUE(GameData::currentPuzzle);
    ASSERT_TRUE(GameData::currentOrder);
    EXPECT_EQ(*GameData::currentOrder, (std::vector<std::int32_t>{2, 0, 1}));
    // The fallback must not be silent: two lines are traced, and the second one names the previous
    // version.
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_NE(traces[1].find("previous version"), std::string::npos) << traces[1];
}

// Reads the slot with the test's own SlotReader instead of the Mapper, so a mistake made alike in
// writing and reading cannot hide. Eleven is nine numbers, the puzzle and the arrangement.
TEST_F(GameDataTest, TheSlotHoldsElevenValuesThatAPlainAmf3ReaderUnderstands) {
    startHardRun();
    // The band is cut down to keep the expected text short. The flags were settled at
    // construction, so hasInverseRule stays true below although the inverted clue is gone.
    GameData::currentPuzzle->ruleSet.pop_back();
    GameData::currentPuzzle->elementSet.resize(1);
    *GameData::currentOrder = {0};
    GameData::save();

    testing_support::SlotReader reader(SaveManager::loadFromSlot(0)->data());
    std::vector<std::string> values;
    while (!reader.atEnd()) {
        values.push_back(reader.next());
    }
    ASSERT_EQ(values.size(), 11u);
    EXPECT_EQ(values[0], "com.zarrow.utils.CryptInt{value=5}");
    EXPECT_EQ(values[3], "com.zarrow.utils.CryptInt{value=45000}");
    EXPECT_EQ(values[8], "com.zarrow.utils.CryptInt{value=1}");
    EXPECT_EQ(values[9],
              "com.pelmora.qv.logic.GeneratorResults{ruleSet=[com.pelmora.qv.logic.Rule{valB=25, "
              "valA=6, ruleType=2, propB=2, propA=0, next=null, matchingSolutions=3, "
              "isUniqueB=false, isUniqueA=true, inverted=false}], hasInverseRule=true, "
              "hasFarLeftRightRule=true, elementSet=[com.pelmora.qv.logic.Element{properties=<int>"
              "[6, 17, 24, 29, 32, 35]}]}");
    EXPECT_EQ(values[10], "[0]");
}

// Pins the format byte by byte, since a change that both save and load follow would pass the round
// trip and still make older saves unreadable.
TEST_F(GameDataTest, TheSlotHoldsExactlyTheseBytes) {
    GameData::clearPuzzle();
    // The nine numbers all differ, so two values written in the wrong order cannot cancel out.
    GameData::currentScore.setValue(12);
    GameData::currentMoves.setValue(3);
    GameData::currentWhistles.setValue(0);
    GameData::currentTime.setValue(45000);
    GameData::currentMode.setValue(GameData::MODE_HARD);
    GameData::bestScore.setValue(17);
    GameData::bestScoreHard.setValue(9);
    GameData::gamesPlayed.setValue(5);
    GameData::mute.setValue(1);
    std::vector<Rule> rules = {Rule(2, false, 0, 2, 6, 25, true, false),
                               Rule(6, true, 0, -1, 12, -1, true, false)};
    rules[0].matchingSolutions = 3;
    GameData::currentPuzzle = std::make_shared<GeneratorResults>(
        std::move(rules),
        std::vector<Element>{Element({6, 17, 24, 30, 32, 35}), Element({7, 16, 24, 29, 31, 36}),
                             Element({12, 20, 27, 29, 31, 36})});
    GameData::currentOrder =
        std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{2, 0, 1});
    GameData::save();

    std::vector<std::uint8_t> expected;
    const auto bytes = [&expected](std::initializer_list<std::uint8_t> list) {
        expected.insert(expected.end(), list);
    };
    // Adds the characters alone. The length goes in front by hand as length * 2 + 1: the 25
    // characters of the CryptInt alias give 51, or 0x33.
    const auto text = [&expected](std::string_view ascii) {
        expected.insert(expected.end(), ascii.begin(), ascii.end());
    };
    // Nine CryptInt objects, each alone: object, sealed traits of one member,
    // the alias, "value", an integer.
    const auto cryptInt = [&](std::initializer_list<std::uint8_t> integer) {
        bytes({0x0A, 0x13, 0x33});
        text("com.zarrow.utils.CryptInt");
        bytes({0x0B});
        text("value");
        bytes({0x04});
        bytes(integer);
    };
    cryptInt({0x0C});             // day 12
    cryptInt({0x03});             // moves 3
    cryptInt({0x00});             // whistles 0
    // AMF3 integers carry seven bits a byte, with the high bit set while more follow: 2 * 16384 +
    // 95 * 128 + 72 = 45000.
    cryptInt({0x82, 0xDF, 0x48}); // clock 45000 ms
    cryptInt({0x02});             // mode 2
    cryptInt({0x11});             // best normal day 17
    cryptInt({0x09});             // best hard day 9
    cryptInt({0x05});             // runs 5
    cryptInt({0x01});             // mute 1
    // The puzzle: four sealed members.
    bytes({0x0A, 0x43, 0x4B});
    text("com.pelmora.qv.logic.GeneratorResults");
    // Member names follow in the order in which their values are written later, each with its
    // length in front: "ruleSet" has 7 characters, hence 15.
    bytes({0x0F});
    text("ruleSet");
    bytes({0x1D});
    text("hasInverseRule");
    bytes({0x27});
    text("hasFarLeftRightRule");
    bytes({0x15});
    text("elementSet");
    // ruleSet: an array of two; the first rule brings its ten members.
    bytes({0x09, 0x05, 0x01, 0x0A, 0x81, 0x23, 0x33});
    // The traits before this alias need two bytes: 0x81 0x23 is 1 * 128 + 35 = 163, which is 10 *
    // 16 + 3 for ten members.
    text("com.pelmora.qv.logic.Rule");
    for (const char* name : {"valB", "valA", "ruleType", "propB", "propA", "next",
                             "matchingSolutions", "isUniqueB", "isUniqueA", "inverted"}) {
        const std::string_view member(name);
        bytes({static_cast<std::uint8_t>(member.size() * 2 + 1)});
        text(member);
    }
    // Each value has its type marker in front: 0x04 for an integer, 0x01 for null, 0x02 for false
    // and 0x03 for true. The last two are whole values with nothing after them.
    bytes({0x04, 0x19, 0x04, 0x06, 0x04, 0x02, 0x04, 0x02, 0x04, 0x00, // 25, 6, 2, 2, 0
           0x01, 0x04, 0x03, 0x02, 0x03, 0x02});                       // null, 3, no, yes, no
    // The second rule refers to the rule traits: -1 is a 29-bit integer.
    bytes({0x0A, 0x05, 0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x0C, 0x04, 0x06, // -1, 12, 6
           0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x00,                         // -1, 0
           0x01, 0x04, 0x00, 0x02, 0x03, 0x03}); // null, 0, no, yes, yes
    bytes({0x03, 0x03});                         // hasInverseRule, hasFarLeftRightRule
    // elementSet: three marchers; each a vector of six ints, big-endian.
    bytes({0x09, 0x07, 0x01, 0x0A, 0x13, 0x39});
    text("com.pelmora.qv.logic.Element");
    bytes({0x15});
    text("properties");
    // 0x0D marks a vector of ints. The second 0x0D is the count, 6 * 2 + 1, and 0x00 says the
    // vector is not of fixed length. Vector items are plain four-byte numbers, not the packed
    // integers used elsewhere.
    const auto properties = [&](std::initializer_list<std::uint8_t> values) {
        bytes({0x0D, 0x0D, 0x00});
        for (const std::uint8_t value : values) {
            bytes({0x00, 0x00, 0x00, value});
        }
    };
    properties({6, 17, 24, 30, 32, 35});
    // Traits are numbered in order of first appearance: results 0, clue 1, marcher 2. A reference
    // is index * 4 + 1, so marchers get 0x09.
    bytes({0x0A, 0x09}); // the element traits again
    properties({7, 16, 24, 29, 31, 36});
    bytes({0x0A, 0x09});
    properties({12, 20, 27, 29, 31, 36});
    // The arrangement: an array of three integers.
    bytes({0x09, 0x07, 0x01, 0x04, 0x02, 0x04, 0x00, 0x04, 0x01});

    EXPECT_EQ(SaveManager::loadFromSlot(0)->data(), expected);
}

// A save between runs is legal, so load() accepts the nulls and keeps the mode. Each null takes
// one byte, so the last two bytes of the slot are the puzzle and the arrangement.
TEST_F(GameDataTest, SavingWithoutAPuzzleEndsWithTwoNulls) {
    startHardRun();
    GameData::currentPuzzle = nullptr;
    GameData::currentOrder = nullptr;
    GameData::save();
    const std::vector<std::uint8_t> bytes = SaveManager::loadFromSlot(0)->data();
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[bytes.size() - 2], 0x01);
    EXPECT_EQ(bytes[bytes.size() - 1], 0x01);

    restart();
    GameData::load();
    EXPECT_EQ(GameData::currentMode.value(), GameData::MODE_HARD);
    EXPECT_FALSE(GameData::currentPuzzle);
    EXPECT_FALSE(GameData::currentOrder);
}

// Day 1 is the only number of a fresh run that is not 0. Loading with no file creates the save
// entry but leaves slot 0 without data, and the check after restart() shows that this state
// reached the disk.
TEST_F(GameDataTest, AFirstStartGivesAFreshRunAndStoresAnEmptySlot) {
    GameData::clearPuzzle();
    GameData::load();
    EXPECT_EQ(numbers(), (std::vector<std::int32_t>{1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(SaveManager::hasSaveData());
    EXPECT_FALSE(SaveManager::slotHasData(0));
    restart();
    EXPECT_FALSE(SaveManager::slotHasData(0));
    EXPECT_TRUE(SaveManager::hasSaveData()) << "the emptied entry was written";
}

// Values are taken over one by one as they are read, so a slot that ends early still gives what it
// has. The best score of 9 set before the load stays because the slot stops before its place.
TEST_F(GameDataTest, ASlotOfOnlyFiveValuesRestoresThemKeepsTheRestAndIsKeptAside) {
    const std::vector<std::uint8_t> five = cryptInts({6, 2, 1, 30000, 2});
    storeSlot(five);
    restart();
    GameData::clearPuzzle();
    GameData::bestScore.setValue(9);
    GameData::load();
    EXPECT_EQ(numbers(), (std::vector<std::int32_t>{6, 2, 1, 30000, 2, 9, 0, 0, 0}));
    EXPECT_FALSE(SaveManager::slotHasData(0));
    EXPECT_EQ(backups(), std::vector<std::vector<std::uint8_t>>{five});
    EXPECT_FALSE(traces.empty());
}

TEST_F(GameDataTest, UnreadableSlotsAreEmptiedButTheirBytesAreKept) {
    const std::vector<std::vector<std::uint8_t>> damaged = {
        {0xFF, 0x00, 0x13},                        // not AMF3
        {0x01},                                    // null where a CryptInt belongs
        cryptInts({3, 0, 0, 0, 1, 0, 0, 0, 0, 5}), // a number where the puzzle belongs
        withUndefinedPuzzle(),
    };
    // The rounds share one folder on purpose: the backup store has to hold all four slots at the
    // end, oldest first, and not just the latest.
    for (const auto& bytes : damaged) {
        storeSlot(bytes);
        restart();
        GameData::clearPuzzle();
        EXPECT_NO_THROW(GameData::load());
        EXPECT_FALSE(SaveManager::slotHasData(0));
        EXPECT_FALSE(GameData::currentPuzzle);
    }
    EXPECT_EQ(backups(), damaged);
}

TEST_F(GameDataTest, WithoutTheAliasesASaveReadsAsPlainObjectsAndFails) {
    startHardRun();
    GameData::save();
    restart();
    // Done after the save, so the slot itself is sound and only the reading side lacks the
    // aliases. Day 1 is the value from clearPuzzle(); the saved 5 was not taken.
    amf3::ClassRegistry::shared().clear();
    GameData::clearPuzzle();
    GameData::load();
    EXPECT_EQ(GameData::currentScore.value(), 1);
    EXPECT_FALSE(SaveManager::slotHasData(0));
}

TEST_F(GameDataTest, ARunThatDoesNotHoldTogetherLosesItsPuzzleButKeepsItsNumbers) {
    struct Case {
        const char* what;
        // Applied to the live run before it is saved, so the slot is well-formed AMF3 and only its
        // content is inconsistent.
        std::function<void()> spoil;
        std::int32_t expectedMode;
    };
    // Each case breaks one rule of a playable run. Properties are numbered 0 to 5, so the clue on
    // 6 is the first number past the end. A fault in the puzzle or arrangement keeps the mode; a
    // bad mode or day gives MODE_NONE as well.
    const Case cases[] = {
        {"arrangement not a permutation",
         [] {
             *GameData::currentOrder = {0, 0, 1};
         },
         GameData::MODE_HARD},
        {"arrangement of another length", [] { GameData::currentOrder->push_back(3); },
         GameData::MODE_HARD},
        {"no arrangement", [] { GameData::currentOrder = nullptr; }, GameData::MODE_HARD},
        {"value outside the numbering",
         [] { GameData::currentPuzzle->elementSet[1].properties[2] = 99; }, GameData::MODE_HARD},
        {"clue on a missing property", [] { GameData::currentPuzzle->ruleSet[0].propB = 6; },
         GameData::MODE_HARD},
        {"marcher without six values",
         [] { GameData::currentPuzzle->elementSet[0].properties.pop_back(); }, GameData::MODE_HARD},
        {"a band of two",
         [] {
             // The arrangement is shortened too, so that it remains a permutation and the size of
             // the band is the only fault.
             GameData::currentPuzzle->elementSet.pop_back();
             *GameData::currentOrder = {1, 0};
         },
         GameData::MODE_HARD},
        {"one clue", [] { GameData::currentPuzzle->ruleSet.pop_back(); }, GameData::MODE_HARD},
        {"nine clues",
         [] {
             auto& rules = GameData::currentPuzzle->ruleSet;
             // Seven copies of the first clue join the two of hardPuzzle().
             rules.resize(9, rules.front());
         },
         GameData::MODE_HARD},
        {"unknown mode", [] { GameData::currentMode.setValue(7); }, GameData::MODE_NONE},
        {"day 0", [] { GameData::currentScore.setValue(0); }, GameData::MODE_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the case before left in memory, above all gamesPlayed, which would otherwise
        // grow by 2 in each round.
        restart();
        startHardRun();
        c.spoil();
        GameData::save();
        restart();
        GameData::clearPuzzle();
        GameData::load();
        // Puzzle and arrangement go together, even when just one of them was spoiled.
        EXPECT_FALSE(GameData::currentPuzzle);
        EXPECT_FALSE(GameData::currentOrder);
        EXPECT_EQ(GameData::currentMode.value(), c.expectedMode);
        EXPECT_EQ(GameData::bestScore.value(), 7);
        EXPECT_EQ(GameData::gamesPlayed.value(), 2);
        EXPECT_TRUE(SaveManager::slotHasData(0)) << "a readable slot is not emptied";
    }
}
