/*
 * Saves one sound run and several broken ones through the game's own save path, then expects
 * checkStoredRun() to name each fault. The cases share the static GameData, so the loop picks a
 * fresh puzzle before each one spoils and saves it.
 */
#include "game/screens/RunInvariants.h"

#include "framework/save/SaveManager.h"
#include "game/screens/GameplayFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using game::GameData;
using screentest::GameplayFixture;

namespace {

class RunInvariantsTest : public GameplayFixture {};

TEST_F(RunInvariantsTest, TheStoredRunCheckNamesEachBrokenSave) {
    start();
    struct Case {
        const char* name;
        std::function<void()> breakSave;
        const char* finding;
    };
    const Case cases[] = {
        {"a sound run", [] { GameData::save(); }, ""},
        {"a short arrangement",
         [] {
             // These two ids sort to {0, 1}, so the case relies on the picked puzzle having a
             // number of marchers other than two.
             GameData::currentOrder =
                 std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 0});
             GameData::save();
         },
         "the saved arrangement is no order"},
        {"moves outside a run",
         [] {
             GameData::currentMode.setValue(GameData::MODE_NONE);
             GameData::currentMoves.setValue(2);
             GameData::save();
         },
         "moves saved outside a run"},
        {"a cut slot",
         [] {
             GameData::save();
             // The slot is saved whole first and then replaced by its first half, so the store
             // around it still decodes and just the slot's content breaks off.
             auto slot = framework::SaveManager::loadFromSlot(0);
             auto cut = std::make_shared<platform::ByteArray>(std::vector<std::uint8_t>(
                 slot->data().begin(), slot->data().begin() + slot->data().size() / 2));
             framework::SaveManager::saveToSlot(cut, 0);
         },
         "the stored save does not decode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::clearPuzzle();
        game::PuzzlePicker::pickNextPuzzle();
        c.breakSave();
        // A new checker for each case has its marks at 0, so scores saved by one case cannot cause
        // a finding in the next.
        const std::string finding = screentest::RunInvariants().checkStoredRun();
        const std::string_view expected = c.finding;
        // Findings go on with the saved numbers or the decoder's message, hence the prefix match.
        // An empty expectation needs its own branch, because every text starts with the empty
        // string.
        EXPECT_TRUE(expected.empty() ? finding.empty() : finding.starts_with(expected)) << finding;
    }
}

} // namespace
