/*
 * Checks how a day and a mode turn into a puzzle: its size, the kinds of clue left out, the bank
 * or generator it comes from and the starting order. The picker, the game data, the asset source,
 * the shared random stream and the trace sink are global state, so the fixture sets them up before
 * a test and resets them after it. A typical test edits the bank files in memory, calls
 * cachePuzzles to load them, starts a run, picks on chosen days and compares the result with the
 * loaded banks and the captured trace lines. Two later tests drive PuzzleDraw directly with
 * scripted random numbers.
 */
#include "game/game/PuzzlePicker.h"

#include "framework/assets/AssetManager.h"
#include "framework/assets/sources/FileAssetSource.h"
#include "framework/utils/ArrayUtils.h"
#include "game/game/GameData.h"
#include "game/game/PuzzleCheck.h"
#include "game/game/PuzzleDraw.h"
#include "game/logic/ByteWriter.h"
#include "game/logic/MarcherGenerator.h"
#include "game/logic/OrderSet.h"
#include "platform/files/AppFolders.h"
#include "platform/random/Random.h"
#include "platform/trace/Trace.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using framework::ArrayUtils;
using game::GameData;
using game::PuzzlePicker;
using game::logic::GeneratorResults;

namespace {

/// Assets held in memory by id.
class MemoryAssetSource : public framework::AbstractAssetSource {
public:
    // The transparent comparator std::less<> lets find take a string_view without building a
    // std::string first.
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> files;

    bool hasAsset(std::string_view id) const override { return files.find(id) != files.end(); }
    Bytes getByteArray(std::string_view id) const override {
        const auto file = files.find(id);
        // A missing id gives a null pointer, which is how a test makes a bank go missing; an empty
        // file still gives an array object.
        return file == files.end() ? nullptr : std::make_shared<platform::ByteArray>(file->second);
    }
};

using Size = std::pair<std::int32_t, std::int32_t>;

std::vector<std::uint8_t> bankBytes(const std::vector<GeneratorResults>& puzzles) {
    game::logic::ByteWriter writer;
    GeneratorResults::writePuzzlesToBytes(puzzles, writer);
    return writer.take();
}

/// The same puzzle claiming other kinds of clue, as a bank record may.
GeneratorResults flagged(GeneratorResults puzzle, bool inverse, bool farEnds) {
    // Changes the flags alone and leaves the rules as they were, so a flagged copy has the same
    // single solution as its original and still passes isSolvable.
    puzzle.hasInverseRule = inverse;
    puzzle.hasFarLeftRightRule = farEnds;
    return puzzle;
}

/// Small banks of real puzzles, made once. The bank of six marchers and five
/// clues holds two puzzles without inverted or far-end clues and two copies
/// of them that claim both kinds.
const std::map<Size, std::vector<GeneratorResults>>& fixturePuzzles() {
    // A function-local static is built on the first call and shared by the later ones, so the slow
    // generation runs once per process. The fixed seed keeps the puzzles the same from run to run,
    // whatever the order of the tests.
    static const auto puzzles = [] {
        platform::Random random(2024);
        game::logic::MarcherGenerator generator([&random] { return random.next(); });
        std::map<Size, std::vector<GeneratorResults>> banks;
        for (const Size& size :
             {Size{6, 5}, Size{6, 6}, Size{7, 6}, Size{7, 7}, Size{8, 7}, Size{8, 8}}) {
            const bool plain = size == Size{6, 5};
            for (int i = 0; i < 2; ++i) {
                // The last two arguments permit inverted and far-end clues. Both are false for six
                // marchers and five clues, so the puzzles there fit a pick whatever it leaves out.
                auto puzzle =
                    generator.findElementsAndRules(size.first, size.second, 100000, !plain, !plain);
                if (!puzzle) {
                    throw std::runtime_error("no fixture puzzle");
                }
                banks[size].push_back(*puzzle);
            }
        }
        auto& plain = banks[{6, 5}];
        // The copies go to indices 2 and 3, behind the plain puzzles at 0 and 1 that other tests
        // take by index. The argument is a finished temporary before push_back may reallocate, so
        // reading plain[0] here does not dangle.
        plain.push_back(flagged(plain[0], true, true));
        plain.push_back(flagged(plain[1], true, true));
        return banks;
    }();
    return puzzles;
}

/// Exactly one order of the band satisfies every clue: the solution.
bool isSolvable(const GeneratorResults& puzzle) {
    const auto rules = game::logic::shareRules(puzzle.ruleSet);
    // Both halves are needed. The first alone would accept clues that several orders satisfy, and
    // the second alone would accept a puzzle whose single matching order is not the one its
    // element set stands in.
    return game::logic::Rule::isRuleSetFollowed(rules, game::logic::orderOf(puzzle.elementSet)) &&
           game::logic::OrderSet::everyOrder(puzzle.elementSet).countMatching(rules, -1, 2) == 1;
}

std::vector<std::int32_t> identity(std::size_t n) {
    std::vector<std::int32_t> order(n);
    for (std::size_t i = 0; i < n; ++i) {
        order[i] = static_cast<std::int32_t>(i);
    }
    return order;
}

class PuzzlePickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Picks draw from the shared stream, so a fixed seed makes the tests that count random
        // outcomes repeatable.
        platform::Random::shared().seed(99);
        // The sink keeps a pointer to this fixture, so TearDown has to reset Trace before the
        // fixture is destroyed.
        platform::Trace::setSink([this](std::string_view line) { traces.emplace_back(line); });
        for (const auto& [size, puzzles] : fixturePuzzles()) {
            source->files[PuzzlePicker::bankId(size.first, size.second)] = bankBytes(puzzles);
        }
        framework::AssetManager::setAssetSource(source);
        PuzzlePicker::reset();
        // Ten thousand failing attempts take seconds; two hundred find every
        // size that has puzzles, almost surely.
        PuzzlePicker::setGeneratorAttempts(200);
        GameData::reset();
    }
    void TearDown() override {
        PuzzlePicker::reset();
        GameData::reset();
        framework::AssetManager::reset();
        platform::files::AppFolders::reset();
        platform::Trace::reset();
    }

    // Leaves the run without a puzzle and the picker without a level, so the next pick has no
    // earlier size to compare with and raises no added flag. The mode has to be set before
    // picking, since it selects the sizes and the chances.
    static void startRun(std::int32_t mode) {
        GameData::clearPuzzle();
        GameData::currentMode.setValue(mode);
        PuzzlePicker::resetLevel();
    }
    // The day is read from the current score, so the score must be set before the pick.
    static void pickOnDay(std::int32_t day) {
        GameData::currentScore.setValue(day);
        PuzzlePicker::pickNextPuzzle();
    }
    /// Picks on the day until a trace line holds `text`, at most ten times,
    /// since a random draw decides which kinds of clue the day leaves out.
    void pickUntilTraced(std::int32_t day, std::string_view text) {
        // Lines already captured count too: if the text is there from before, no pick is made.
        // With a chance of 16/30 per pick, ten picks all miss about once in two thousand runs;
        // with 0.9 a miss is practically impossible.
        for (int pick = 0; pick < 10 && !traced(text); ++pick) {
            pickOnDay(day);
            // A failed ASSERT leaves this helper but not the test that called it, so callers go on
            // to their own checks.
            ASSERT_TRUE(PuzzlePicker::results());
        }
    }
    bool traced(std::string_view text) const {
        return std::any_of(traces.begin(), traces.end(), [text](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }

    // Shared with the AssetManager, so a test can change the files after SetUp. The change reaches
    // the picker at the next cachePuzzles call, not before.
    std::shared_ptr<MemoryAssetSource> source = std::make_shared<MemoryAssetSource>();
    std::vector<std::string> traces;
};

TEST_F(PuzzlePickerTest, SizesFollowTheDayAndTheMode) {
    struct Case {
        std::int32_t mode;
        std::int32_t day;
        std::int32_t marchers;
        std::size_t clues;
    };
    // The rows sit on or near the days where a size changes: normal day 27 gives 5 marchers and 4
    // clues, day 28 gives 5 and 5. From hard day 13 on, a hard row equals the normal row 14 days
    // later, such as hard 21 and normal 35, both 6 and 5. MODE_NONE follows the normal sizes, and
    // day 0 counts as the lowest level.
    const Case cases[] = {
        {PuzzlePicker::MODE_NORMAL, 1, 3, 2},  {PuzzlePicker::MODE_NORMAL, 3, 3, 2},
        {PuzzlePicker::MODE_NORMAL, 4, 3, 3},  {PuzzlePicker::MODE_NORMAL, 7, 4, 3},
        {PuzzlePicker::MODE_NORMAL, 14, 4, 4}, {PuzzlePicker::MODE_NORMAL, 27, 5, 4},
        {PuzzlePicker::MODE_NORMAL, 28, 5, 5}, {PuzzlePicker::MODE_NORMAL, 35, 6, 5},
        {PuzzlePicker::MODE_NORMAL, 48, 6, 6}, {PuzzlePicker::MODE_NORMAL, 49, 7, 6},
        {PuzzlePicker::MODE_NORMAL, 56, 7, 7}, {PuzzlePicker::MODE_NORMAL, 69, 8, 7},
        {PuzzlePicker::MODE_NORMAL, 70, 8, 8}, {PuzzlePicker::MODE_NORMAL, 500, 8, 8},
        {PuzzlePicker::MODE_NONE, 13, 4, 3},   {PuzzlePicker::MODE_NONE, 0, 3, 2},
        {PuzzlePicker::MODE_HARD, 1, 4, 3},    {PuzzlePicker::MODE_HARD, 4, 4, 4},
        {PuzzlePicker::MODE_HARD, 13, 5, 4},   {PuzzlePicker::MODE_HARD, 14, 5, 5},
        {PuzzlePicker::MODE_HARD, 21, 6, 5},   {PuzzlePicker::MODE_HARD, 34, 6, 6},
        {PuzzlePicker::MODE_HARD, 35, 7, 6},   {PuzzlePicker::MODE_HARD, 42, 7, 7},
        {PuzzlePicker::MODE_HARD, 55, 8, 7},   {PuzzlePicker::MODE_HARD, 56, 8, 8},
    };
    // Bands of six or more come from banks, so the banks must be loaded before the loop reaches
    // those days; smaller bands are generated.
    PuzzlePicker::cachePuzzles();
    for (const Case& c : cases) {
        startRun(c.mode);
        pickOnDay(c.day);
        ASSERT_TRUE(PuzzlePicker::results()) << "mode " << c.mode << ", day " << c.day;
        EXPECT_EQ(PuzzlePicker::animalsNum(), c.marchers) << "mode " << c.mode << ", day " << c.day;
        EXPECT_EQ(PuzzlePicker::results()->elementSet.size(), static_cast<std::size_t>(c.marchers));
        EXPECT_EQ(PuzzlePicker::results()->ruleSet.size(), c.clues)
            << "mode " << c.mode << ", day " << c.day;
    }
    // A negative day keeps the level.
    GameData::currentScore.setValue(-3);
    PuzzlePicker::pickNextPuzzle();
    // The last row of the table, hard day 56, left eight marchers, and the negative day must not
    // change that.
    EXPECT_EQ(PuzzlePicker::animalsNum(), 8);
}

TEST_F(PuzzlePickerTest, AddedFlagsTellWhatTheNewLevelRaised) {
    struct Case {
        std::int32_t mode;
        std::int32_t before; // 0: the level was reset
        std::int32_t day;
        bool addedAnimal;
        bool addedClue;
    };
    // Normal day 3 has 3 marchers and 2 clues and day 4 has 3 and 3, so the clue flag rises; day 6
    // to 7 goes from 3 and 3 to 4 and 3, so the marcher flag rises. The jump to day 40 right after
    // a reset raises neither, because there is nothing to compare with.
    const Case cases[] = {
        {PuzzlePicker::MODE_NORMAL, 0, 1, false, false},
        {PuzzlePicker::MODE_NORMAL, 1, 2, false, false},
        {PuzzlePicker::MODE_NORMAL, 3, 4, false, true},
        {PuzzlePicker::MODE_NORMAL, 6, 7, true, false},
        {PuzzlePicker::MODE_NORMAL, 13, 14, false, true},
        {PuzzlePicker::MODE_NORMAL, 0, 40, false, false},
        {PuzzlePicker::MODE_NORMAL, 7, 3, false, false}, // a lower level raises nothing
        {PuzzlePicker::MODE_HARD, 6, 7, true, false},
        {PuzzlePicker::MODE_HARD, 3, 4, false, true},
    };
    PuzzlePicker::cachePuzzles();
    for (const Case& c : cases) {
        startRun(c.mode);
        // This first pick exists to set the level that the second one is compared with; its own
        // flags are not looked at.
        if (c.before > 0) {
            pickOnDay(c.before);
        }
        pickOnDay(c.day);
        EXPECT_EQ(PuzzlePicker::addedAnimal(), c.addedAnimal) << c.before << " to " << c.day;
        EXPECT_EQ(PuzzlePicker::addedClue(), c.addedClue) << c.before << " to " << c.day;
    }
}

TEST_F(PuzzlePickerTest, ThePickIsTheRunStatesPuzzleAndAContinuedRunTakesItBack) {
    // No banks are loaded here, since days 6 and 7 are of generated sizes.
    startRun(PuzzlePicker::MODE_NORMAL);
    pickOnDay(6);
    EXPECT_EQ(GameData::currentPuzzle, PuzzlePicker::results());
    ASSERT_EQ(GameData::currentOrder, PuzzlePicker::order());

    // After a restart the level is unset: continuing on day 7 raises no flag.
    const auto puzzle = GameData::currentPuzzle;
    const auto order = GameData::currentOrder;
    // The picker forgets its puzzle, order and level while GameData keeps the run's own. Day 7
    // would call for four marchers, so getting the old three-marcher puzzle back shows that
    // continuing draws nothing new.
    PuzzlePicker::reset();
    GameData::currentScore.setValue(7);
    PuzzlePicker::continuePuzzle();
    EXPECT_EQ(PuzzlePicker::results(), puzzle);
    EXPECT_EQ(PuzzlePicker::order(), order);
    EXPECT_FALSE(PuzzlePicker::addedAnimal());
    EXPECT_FALSE(PuzzlePicker::addedClue());
}

TEST_F(PuzzlePickerTest, StartingArrangementsStandHalfTheBandInSingleMovesFromTheSolution) {
    for (std::int32_t n = 1; n <= 8; ++n) {
        for (int draw = 0; draw < 5; ++draw) {
            const std::vector<std::int32_t> order = PuzzlePicker::getRandomOrder(n);
            const auto solution = identity(static_cast<std::size_t>(n));
            ASSERT_TRUE(
                std::is_permutation(order.begin(), order.end(), solution.begin(), solution.end()));
            // The expected distance is the integer half of the band: 0 for one marcher, who can
            // only stand in the solution, 1 for two or three, and 4 for eight. The limit passed is
            // one more than that.
            EXPECT_EQ(ArrayUtils::countMovesToSameOrder(order, solution, n / 2 + 1), n / 2)
                << "n = " << n;
        }
    }
    // Three marchers: each of the four arrangements one move away, never the reversed one.
    std::set<std::vector<std::int32_t>> seen;
    // Of the six orders of three, one is the solution, four are one move away and the reversed one
    // needs two moves. If the four are drawn evenly, a hundred draws leave one unseen with a
    // chance of about one in a trillion.
    for (int draw = 0; draw < 100; ++draw) {
        seen.insert(PuzzlePicker::getRandomOrder(3));
    }
    EXPECT_EQ(seen,
              (std::set<std::vector<std::int32_t>>{{0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}}));
}

TEST_F(PuzzlePickerTest, SixMarchersAreRedrawnUntilTheirCluesAreAllowedAndSevenAreNot) {
    PuzzlePicker::cachePuzzles();
    // The reference is used only up to the second cachePuzzles call below, which loads the banks
    // anew.
    const PuzzlePicker::Bank& sixes = PuzzlePicker::bank(6, 5);
    ASSERT_EQ(sixes.size(), 4u);
    // Normal day 40: far-end clues are left out two draws in three, so
    // without the redraw about three picks in four would hold them.
    startRun(PuzzlePicker::MODE_NORMAL);
    int withFarEnds = 0;
    for (int pick = 0; pick < 60; ++pick) {
        pickOnDay(40);
        const auto& drawn = PuzzlePicker::results();
        // The bank holds shared pointers, so this compares identity: a pick hands out the loaded
        // object itself, not an equal copy.
        EXPECT_NE(std::find(sixes.begin(), sixes.end(), drawn), sixes.end())
            << "the bank's own object";
        withFarEnds += drawn->hasFarLeftRightRule ? 1 : 0;
    }
    // Far-end clues are allowed in about a third of the picks, and half of the bank claims them,
    // so about 60 / 3 / 2 = 10 picks are expected. The wide bounds leave room for chance on both
    // sides.
    EXPECT_GT(withFarEnds, 3);
    EXPECT_LT(withFarEnds, 20);

    // Seven marchers take the first draw, whatever it holds.
    const std::vector<GeneratorResults> claimsBoth = {
        flagged(fixturePuzzles().at({7, 6})[0], true, true)};
    source->files[PuzzlePicker::bankId(7, 6)] = bankBytes(claimsBoth);
    PuzzlePicker::cachePuzzles();
    // The picks of six marchers may have left lines about their draws, which would spoil the check
    // that this pick writes none.
    traces.clear();
    pickOnDay(49);
    EXPECT_EQ(PuzzlePicker::results(), PuzzlePicker::bank(7, 6)[0]);
    EXPECT_FALSE(traced("draws"));
}

TEST_F(PuzzlePickerTest, ASixMarcherBankWithNoFittingPuzzleGivesItsLastDraw) {
    const auto& clean = fixturePuzzles().at({6, 5});
    // Both puzzles claim far-end clues, so a pick that leaves those out can never find a fitting
    // one and uses up all its draws.
    source->files[PuzzlePicker::bankId(6, 5)] =
        bankBytes({flagged(clean[0], true, true), flagged(clean[1], true, true)});
    PuzzlePicker::cachePuzzles();
    startRun(PuzzlePicker::MODE_HARD);
    // Hard day 21 leaves far-end clues out nine times in ten.
    pickUntilTraced(21, "taking the last one");
    // The unfitting puzzle is still played at the size the day asks for; the pick does not fail or
    // fall back to another bank.
    EXPECT_EQ(PuzzlePicker::results()->elementSet.size(), 6u);
    EXPECT_TRUE(traced("no puzzle without far-end clues in 1000 draws from \"puzzles6-5.puz\""));
}

TEST_F(PuzzlePickerTest, WhenTheGeneratorFindsNoneItIsAskedAgainWithEveryKindOfClue) {
    // Four marchers and four clues without inverted clues: the generator
    // finds none, and normal day 14 leaves inverted clues out about half the time.
    startRun(PuzzlePicker::MODE_NORMAL);
    pickUntilTraced(14, "asking again");
    ASSERT_TRUE(PuzzlePicker::results());
    EXPECT_EQ(PuzzlePicker::results()->ruleSet.size(), 4u);
    EXPECT_TRUE(traced("no puzzle of 4 marchers and 4 clues without inverted"));
    // The helper stops at the first pick that traced the text, so this result comes from the
    // second asking. As no puzzle of this size exists without inverted clues, the one found must
    // have one.
    EXPECT_TRUE(PuzzlePicker::results()->hasInverseRule);
    EXPECT_TRUE(isSolvable(*PuzzlePicker::results()));
}

TEST_F(PuzzlePickerTest, ABankThatDidNotLoadIsReplacedByTheNearestOne) {
    const auto& good = fixturePuzzles();
    std::vector<std::uint8_t> truncated = bankBytes(good.at({7, 6}));
    // Ten bytes off the end leave the last puzzle's record incomplete.
    truncated.resize(truncated.size() - 10);
    std::vector<std::uint8_t> hugeCount = bankBytes(good.at({8, 8}));
    // The first byte is part of the puzzle count, which now far exceeds the two puzzles that
    // follow.
    hugeCount[0] = 0x7F;
    struct Case {
        const char* what;
        Size bank;
        std::optional<std::vector<std::uint8_t>> bytes; // none: missing
        std::int32_t day;
        Size drawnFrom;
        const char* trace;
    };
    // In each row the replacement has the same number of marchers and one clue more or less. The
    // choice matters for 7 and 7: 7 and 6 is taken although 8 and 7 is also one step away.
    const Case cases[] = {
        {"missing", {6, 5}, std::nullopt, 35, {6, 6}, "\"puzzles6-5.puz\" is missing"},
        {"empty", {6, 6}, bankBytes({}), 42, {6, 5}, "\"puzzles6-6.puz\" is empty"},
        {"cut short", {7, 6}, truncated, 49, {7, 7}, "\"puzzles7-6.puz\" is damaged"},
        {"count too large", {8, 8}, hugeCount, 70, {8, 7}, "\"puzzles8-8.puz\" is damaged"},
        {"puzzles of another size",
         {7, 7},
         bankBytes(good.at({7, 6})),
         56,
         {7, 6},
         "\"puzzles7-7.puz\" is damaged: puzzle 0 is no playable puzzle of 7 marchers and 7"},
        {"puzzles of more clues", {8, 7}, bankBytes(good.at({8, 8})), 63, {8, 8}, "is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string id = PuzzlePicker::bankId(c.bank.first, c.bank.second);
        // The good bytes are put back at the end of the round, so exactly one bank is bad in each
        // case and the expected neighbour is intact.
        const std::vector<std::uint8_t> kept = source->files.at(id);
        if (c.bytes) {
            source->files[id] = *c.bytes;
        } else {
            source->files.erase(id);
        }
        // Without this, a line from an earlier case could satisfy the trace checks of this one.
        traces.clear();
        PuzzlePicker::cachePuzzles();
        // A damaged bank is dropped whole; no puzzle read before the damage was noticed stays in
        // it.
        EXPECT_TRUE(PuzzlePicker::bank(c.bank.first, c.bank.second).empty());
        EXPECT_TRUE(traced(c.trace));

        startRun(PuzzlePicker::MODE_NORMAL);
        pickOnDay(c.day);
        const PuzzlePicker::Bank& nearest =
            PuzzlePicker::bank(c.drawnFrom.first, c.drawnFrom.second);
        EXPECT_NE(std::find(nearest.begin(), nearest.end(), PuzzlePicker::results()),
                  nearest.end());
        EXPECT_TRUE(traced("drawing from \"" +
                           PuzzlePicker::bankId(c.drawnFrom.first, c.drawnFrom.second) + "\""));
        EXPECT_EQ(PuzzlePicker::animalsNum(), c.drawnFrom.first) << "the band matches the puzzle";
        EXPECT_EQ(PuzzlePicker::order()->size(), static_cast<std::size_t>(c.drawnFrom.first));
        source->files[id] = kept;
    }
}

TEST_F(PuzzlePickerTest, WithNoBankAtAllTheLargestGeneratedPuzzleIsPlayed) {
    source->files.clear();
    PuzzlePicker::cachePuzzles();
    startRun(PuzzlePicker::MODE_HARD);
    // Hard day 60 asks for eight marchers and eight clues, but with no bank the pick falls to five
    // and five, the largest size that is generated.
    pickOnDay(60);
    ASSERT_TRUE(PuzzlePicker::results());
    EXPECT_EQ(PuzzlePicker::results()->elementSet.size(), 5u);
    EXPECT_EQ(PuzzlePicker::results()->ruleSet.size(), 5u);
    EXPECT_EQ(PuzzlePicker::order()->size(), 5u);
    EXPECT_TRUE(traced("no puzzle bank loaded; generating a puzzle of 5 marchers and 5 clues"));
    // Back to the banks' sizes once they are there: the band grows again.
    source->files[PuzzlePicker::bankId(8, 8)] = bankBytes(fixturePuzzles().at({8, 8}));
    PuzzlePicker::cachePuzzles();
    pickOnDay(61);
    EXPECT_EQ(PuzzlePicker::animalsNum(), 8);
    // The flag compares with the band last played, five, and not with the eight that day 60 asked
    // for. No run is started in between, since that would reset the level and keep the flag down.
    EXPECT_TRUE(PuzzlePicker::addedAnimal());
}

TEST_F(PuzzlePickerTest, EveryDayOfBothModesGetsAPlayablePuzzle) {
    PuzzlePicker::cachePuzzles();
    std::set<const GeneratorResults*> solvable;
    for (std::int32_t mode : {PuzzlePicker::MODE_NORMAL, PuzzlePicker::MODE_HARD}) {
        startRun(mode);
        for (std::int32_t day = 1; day <= 100; ++day) {
            pickOnDay(day);
            const auto& puzzle = PuzzlePicker::results();
            ASSERT_TRUE(puzzle) << "mode " << mode << ", day " << day;
            ASSERT_TRUE(game::PuzzleCheck::isPlayable(*puzzle));
            // Counting the matching orders is costly, with 40,320 orders for eight marchers, so
            // the set keeps the addresses already checked and a bank puzzle drawn on many days is
            // counted once.
            if (solvable.insert(puzzle.get()).second) {
                ASSERT_TRUE(isSolvable(*puzzle)) << "mode " << mode << ", day " << day;
            }
            const std::size_t n = puzzle->elementSet.size();
            ASSERT_EQ(n, static_cast<std::size_t>(PuzzlePicker::animalsNum()));
            ASSERT_TRUE(PuzzlePicker::order());
            // Whatever the source of the puzzle, the band starts half its size in moves from the
            // solution: 2 for five marchers, 4 for eight.
            EXPECT_EQ(ArrayUtils::countMovesToSameOrderFast(*PuzzlePicker::order(), identity(n),
                                                            static_cast<int>(n)),
                      static_cast<std::int32_t>(n / 2));
            EXPECT_EQ(GameData::currentPuzzle, puzzle);
            EXPECT_EQ(GameData::currentOrder, PuzzlePicker::order());
        }
    }
}

TEST_F(PuzzlePickerTest, TheShippedBanksLoadAndServeEveryBankDayAsTheyAre) {
    const std::filesystem::path assets(MB_ASSETS_DIR);
    // A build without the banks skips the test instead of failing it; the bank of six marchers and
    // five clues stands for the whole set.
    if (!std::filesystem::exists(assets / "puz" / PuzzlePicker::bankId(6, 5))) {
        GTEST_SKIP() << "the puzzle banks are not packaged in " << assets;
    }
    // The asset path is split into the application folder, the assets folder below it and the
    // folder for the puz type, so that a bank id leads to the same file as the check above.
    platform::files::AppFolders::setApplicationFolder(assets.parent_path());
    auto files = std::make_shared<framework::FileAssetSource>(assets.filename().string() + "/");
    files->addAssetTypeSource("puz", "puz/");
    framework::AssetManager::setAssetSource(files);
    PuzzlePicker::cachePuzzles();
    for (std::int32_t mode : {PuzzlePicker::MODE_NORMAL, PuzzlePicker::MODE_HARD}) {
        startRun(mode);
        // Days 21 in hard mode and 35 in normal mode are the first with six marchers, so the
        // generator has no part in this loop.
        for (std::int32_t day = mode == PuzzlePicker::MODE_HARD ? 21 : 35; day <= 80; ++day) {
            pickOnDay(day);
            ASSERT_TRUE(PuzzlePicker::results());
        }
    }
    // The expected list repeats the ordinary line as often as there are traces, so a single
    // warning about a bank or a redraw makes the lists differ, and the failure prints it.
    EXPECT_EQ(traces, std::vector<std::string>(traces.size(), "Pick next puzzle"))
        << "no bank is missing, damaged or short of puzzles that fit";
}

} // namespace

namespace {

TEST_F(PuzzlePickerTest, TheChancesOfLeavingCluesOutFollowTheDayAndTheMode) {
    struct Case {
        std::int32_t mode;
        std::int32_t day;
        double farEnds;  // chance of leaving far-end clues out
        double inverted; // chance of leaving inverted clues out
    };
    // The normal rows fit day / 60 capped at 0.9 for far ends and 1 - day / 30, not below 0, for
    // inverted clues: day 14 gives 14/60 and 16/30. The hard rows fit 0.5 + day / 10 with the same
    // cap and 0.5 - day / 10: day 3 gives 0.8 and 0.2.
    const Case cases[] = {
        {PuzzlePicker::MODE_NORMAL, 1, 1.0 / 60, 29.0 / 30},
        {PuzzlePicker::MODE_NORMAL, 14, 14.0 / 60, 16.0 / 30},
        {PuzzlePicker::MODE_NORMAL, 30, 0.5, 0},
        {PuzzlePicker::MODE_NORMAL, 45, 0.75, 0},
        {PuzzlePicker::MODE_NORMAL, 54, 0.9, 0},
        {PuzzlePicker::MODE_NORMAL, 80, 0.9, 0},
        {PuzzlePicker::MODE_NONE, 1, 1.0 / 60, 29.0 / 30},
        {PuzzlePicker::MODE_HARD, 1, 0.6, 0.4},
        {PuzzlePicker::MODE_HARD, 3, 0.8, 0.2},
        {PuzzlePicker::MODE_HARD, 4, 0.9, 0.1},
        {PuzzlePicker::MODE_HARD, 5, 0.9, 0},
        {PuzzlePicker::MODE_HARD, 40, 0.9, 0},
    };
    for (const Case& c : cases) {
        startRun(c.mode);
        GameData::currentScore.setValue(c.day);
        // Builds the draw for the current score and mode without making a pick, so the chances can
        // be read exactly instead of being estimated from many picks.
        const game::PuzzleDraw::Level level = PuzzlePicker::nextDraw().level();
        EXPECT_DOUBLE_EQ(level.chanceOfRejectingFrontBack, c.farEnds)
            << "mode " << c.mode << ", day " << c.day;
        EXPECT_DOUBLE_EQ(level.chanceOfRejectingInverseRules, c.inverted)
            << "mode " << c.mode << ", day " << c.day;
    }
}

/// The given reals first, then a stream of that seed.
game::logic::RandomSource scripted(std::vector<double> first, std::uint64_t seed = 3) {
    // The generator and the position are held by shared pointers, so copies of the returned
    // function continue one common sequence instead of each starting again from the first value.
    auto rest = std::make_shared<platform::Random>(seed);
    auto next = std::make_shared<std::size_t>(0);
    return [first = std::move(first), rest, next] {
        return *next < first.size() ? first[(*next)++] : rest->next();
    };
}

TEST_F(PuzzlePickerTest, TheFirstDrawDecidesInvertedCluesAndTheSecondFarEndClues) {
    // A six-marcher bank of a puzzle with an inverted clue, one with a far-end
    // clue and a plain one; draws of 0, 0.4 and 0.9 pick them in that order.
    const GeneratorResults& plain = fixturePuzzles().at({6, 5})[0];
    auto banks = std::make_shared<game::PuzzleDraw::Banks>();
    for (const GeneratorResults& puzzle :
         {flagged(plain, true, false), flagged(plain, false, true), plain}) {
        banks->at(6).at(5).push_back(std::make_shared<GeneratorResults>(puzzle));
    }
    const game::PuzzleDraw::Bank& bank = banks->at(6).at(5);
    const game::PuzzleDraw draw({6, 5, 0.5, 0.5}, banks, 200);
    struct Case {
        double first;
        double second;
        std::size_t drawn;
    };
    // With both chances at 0.5, a first value of 0.1 leaves inverted clues out and 0.9 allows
    // them. In the second row the draw of 0 picks the inverted puzzle, which does not fit, and 0.4
    // picks index 1 of three, which does.
    const Case cases[] = {
        {0.9, 0.1, 0}, // inverted allowed, far ends not: the first puzzle fits
        {0.1, 0.9, 1}, // far ends allowed, inverted not: redrawn to the second
        {0.9, 0.9, 0}, {0.1, 0.1, 2},
        {0.5, 0.9, 1}, // a draw equal to the chance leaves the kind out
        {0.1, 0.5, 2}, // the same for far-end clues
    };
    for (const Case& c : cases) {
        const auto result = draw.run(scripted({c.first, c.second, 0, 0.4, 0.9}));
        EXPECT_EQ(result.puzzle, bank[c.drawn]) << c.first << ", " << c.second;
    }
    // Generated levels get the same permissions.
    const game::PuzzleDraw small({4, 3, 0.5, 0.5}, nullptr, 200);
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        const auto result = small.run(scripted({0.1, 0.1}, seed));
        ASSERT_TRUE(result.puzzle);
        EXPECT_FALSE(result.puzzle->hasInverseRule);
        EXPECT_FALSE(result.puzzle->hasFarLeftRightRule);
    }
}

/// `random`, counting its draws in `draws`.
game::logic::RandomSource counted(game::logic::RandomSource random,
                                  std::shared_ptr<std::size_t> draws) {
    // The counter is shared with the caller, who can still read it after this function has been
    // moved into a generator.
    return [random = std::move(random), draws = std::move(draws)] {
        ++*draws;
        return random();
    };
}

TEST_F(PuzzlePickerTest, AGeneratedDayMakesItsAttemptsAndOnlyARestrictedOneAsksAgainWithEveryKind) {
    // Three marchers never take four clues, so every attempt fails and the
    // draws a pick takes tell how many attempts it made, and with what.
    constexpr std::int32_t attempts = 7;
    struct Case {
        double inverted, farEnds; // the pick's two first draws
        bool allowInverted, allowFarEnds, asksAgain;
    };
    const Case cases[] = {
        {0.9, 0.9, true, true, false},
        {0.1, 0.9, false, true, true},
        {0.9, 0.1, true, false, true},
        {0.1, 0.1, false, false, true},
    };
    const game::PuzzleDraw draw({3, 4, 0.5, 0.5}, nullptr, attempts);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.inverted) + ", " + std::to_string(c.farEnds));
        auto taken = std::make_shared<std::size_t>(0);
        // The two scripted values are used up by the permissions, so the generator inside starts
        // at the beginning of the stream of seed 11, just like the reference generator below.
        const auto result = draw.run(counted(scripted({c.inverted, c.farEnds}, 11), taken));
        EXPECT_FALSE(result.puzzle);

        // Starts at 2 for the draws that decide the permissions; the reference generator then adds
        // what its own attempts take.
        auto expected = std::make_shared<std::size_t>(2);
        game::logic::MarcherGenerator generator(counted(scripted({}, 11), expected));
        EXPECT_FALSE(
            generator.findElementsAndRules(3, 4, attempts, c.allowInverted, c.allowFarEnds));
        // Asking again makes sense only if something was left out; with both kinds allowed, the
        // second request would be the same as the first. The reference continues on the same
        // stream, as the pick does.
        if (c.asksAgain) {
            EXPECT_FALSE(generator.findElementsAndRules(3, 4, attempts, true, true));
        }
        EXPECT_EQ(*taken, *expected);
    }
    // Unless a test lowers them, a pick gives the generator ten thousand attempts.
    PuzzlePicker::reset();
    EXPECT_EQ(PuzzlePicker::nextDraw().generatorAttempts(), 10000);
}

} // namespace
