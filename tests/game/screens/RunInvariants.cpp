/*
 * Judges a running game from outside and words the first thing found wrong, or gives an empty
 * string when all holds. One path opens the store file on disk, decodes slot 0 value by value, and
 * judges the numbers before the puzzle and its arrangement. Another looks at the live page, band,
 * sound and overlays after a frame, and a third scans trace lines. The object remembers the last
 * accepted scores, run count, move count and time of an answer, so one instance has to follow one
 * game in order. After a restart, restarted() must come before the next frame check, or the old
 * move count and silence carry over.
 */
#include "game/screens/RunInvariants.h"

#include "framework/audio/Audio.h"
#include "framework/kine/control/KineClick.h"
#include "framework/kine/player/KinePlayer.h"
#include "framework/save/SaveManager.h"
#include "framework/utils/CryptInt.h"
#include "game/audio/QVSfx.h"
#include "game/game/GameData.h"
#include "game/game/KineDrag.h"
#include "game/game/PuzzleCheck.h"
#include "game/screens/GameplayScreen.h"
#include "game/screens/MarchingBand.h"
#include "platform/amf3/Decoder.h"
#include "platform/amf3/Mapper.h"
#include "platform/store/LocalStore.h"

#include <algorithm>
#include <array>
#include <exception>
#include <fstream>
#include <iterator>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace screentest {

namespace amf3 = platform::amf3;
using game::GameData;
using game::GameplayScreen;

namespace {

/// The nine numbers of slot 0, in slot order.
struct SavedNumbers {
    // The order is the slot's order: read() fills the fields by position, so swapping two of them
    // here would silently swap their values.
    std::int32_t day, moves, whistles, time, mode, best, bestHard, runs, mute;

    /// Reads them from the start of a slot; throws when one is not a CryptInt.
    static SavedNumbers read(platform::ByteArray& slot) {
        std::array<std::int32_t, 9> n{};
        // Each number is a complete AMF3 value of its own. Reading moves the slot's position on,
        // so after the ninth it stands at the puzzle, where checkStoredRun() continues.
        for (std::int32_t& number : n) {
            amf3::Mapper mapper;
            const amf3::Value value = amf3::Decoder::read(slot);
            if (!mapper.is<framework::CryptInt>(value)) {
                throw amf3::DecodeError("a run number is not a CryptInt");
            }
            number = mapper.fromValue<framework::CryptInt>(value).value();
        }
        return {n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]};
    }

    // Starts with a space because it is appended straight to a finding. The two best days are
    // joined as normal/hard, for example "best 4/2".
    std::string text() const {
        return " (day " + std::to_string(day) + ", moves " + std::to_string(moves) + ", whistles " +
               std::to_string(whistles) + ", clock " + std::to_string(time) + ", mode " +
               std::to_string(mode) + ", best " + std::to_string(best) + "/" +
               std::to_string(bestHard) + ", runs " + std::to_string(runs) + ")";
    }
};

/// Slot 0 as the store file on disk holds it, or null for an empty slot;
/// throws what keeps it from decoding.
platform::ByteArrayPtr storedSlot() {
    const auto path =
        platform::LocalStore::getLocal(framework::SaveManager::saveMethod->location)->path();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return nullptr; // nothing saved yet
    }
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    platform::ByteArray file(std::move(bytes));
    // Decoding has to start behind these bytes, since they are not part of the AMF3 value.
    file.setPosition(5); // the store file's header
    const amf3::ObjectPtr store = amf3::Decoder::read(file).object();
    const amf3::Value* slots = store ? store->member("saveSlots") : nullptr;
    if (slots == nullptr || !slots->array()) {
        throw amf3::DecodeError("the store holds no slot list");
    }
    // A list without entries and a null first entry both mean that nothing is saved in slot 0,
    // which is no finding.
    const auto& dense = slots->array()->dense;
    return dense.empty() || dense[0].isNull() ? nullptr : dense[0].byteArray();
}

// Both values null is a sound save without a puzzle, while just one null is a finding. Values of
// the wrong type throw instead, and checkStoredRun() turns that into its decode finding.
std::string checkArrangement(const amf3::Value& puzzleValue, const amf3::Value& orderValue) {
    if (puzzleValue.isNull() != orderValue.isNull()) {
        return "a saved puzzle without its arrangement, or an arrangement without its puzzle";
    }
    if (puzzleValue.isNull()) {
        return "";
    }
    const auto puzzle = amf3::Mapper().fromValue<game::logic::GeneratorResults>(puzzleValue);
    const amf3::ArrayPtr order = orderValue.array();
    if (!order) {
        throw amf3::DecodeError("the arrangement is not an array");
    }
    std::vector<std::int32_t> ids;
    for (const amf3::Value& entry : order->dense) {
        // An entry that is no number becomes -1. No expected id is negative, so the comparison
        // below then fails instead of the entry being dropped unnoticed.
        ids.push_back(entry.int32().value_or(-1));
    }
    // Sorted ids must equal 0 to n-1, which catches a wrong count, a duplicate and an id out of
    // range in one comparison. With three marchers, {2, 0, 1} sorts to {0, 1, 2} and passes, while
    // {0, 0, 2} and {1, 0} fail.
    std::sort(ids.begin(), ids.end());
    std::vector<std::int32_t> expected(puzzle.elementSet.size());
    std::iota(expected.begin(), expected.end(), 0);
    if (ids != expected) {
        return "the saved arrangement is no order of the puzzle's " +
               std::to_string(expected.size()) + " marchers (it has " + std::to_string(ids.size()) +
               ")";
    }
    if (!game::PuzzleCheck::isPlayable(puzzle)) {
        return "the saved puzzle cannot be played";
    }
    return "";
}

// A null click object counts as having nothing to press, so callers may pass on a page or tutorial
// click that does not exist.
bool anyEnabledArea(const framework::kine::KineClick* click) {
    return click != nullptr && std::any_of(click->areas().begin(), click->areas().end(),
                                           [](const auto& area) { return area->enabled; });
}

bool overlayShows(framework::kine::KinePlayer& page) {
    static constexpr std::array overlays = {"allClues", "switchToHard", "popup", "quitGameConfirm",
                                            "quitToTitleConfirm"};
    return std::any_of(overlays.begin(), overlays.end(),
                       [&](const char* overlay) { return page.getVisible(overlay); });
}

/// Whether a tap can reach the game now: a button, the feed or an overlay's button.
bool answers(const GameplayScreen& screen) {
    // During a page switch, or while clicks are disabled globally, nothing counts as answering,
    // even if areas are enabled. That time adds to the silence measured in checkFrame().
    if (screen.isSwitchingPage() || !framework::kine::KineClick::enabled) {
        return false;
    }
    const std::int32_t page = screen.currentPage();
    const bool feedPage = page == GameplayScreen::PAGE_TUT || page == GameplayScreen::PAGE_GAME ||
                          page == GameplayScreen::PAGE_END;
    // The feed needs no enabled area to count as an answer, but a popup covers it. With a popup
    // showing, just an enabled area of the page or tutorial counts.
    return anyEnabledArea(screen.pageClick()) || anyEnabledArea(screen.tutorialClick()) ||
           (feedPage && !screen.showingPopup());
}

} // namespace

std::string RunInvariants::checkStoredRun() {
    try {
        const platform::ByteArrayPtr slot = storedSlot();
        if (!slot) {
            return "";
        }
        // Reading from a separate byte array starts at the first byte, whatever position the
        // slot's own array has.
        platform::ByteArray bytes(slot->data());
        const SavedNumbers n = SavedNumbers::read(bytes);
        // Puzzle and arrangement are decoded before any number is judged, so a damaged slot is
        // named as one that does not decode, not by the numbers in front of the damage.
        const amf3::Value puzzle = amf3::Decoder::read(bytes);
        const amf3::Value order = amf3::Decoder::read(bytes);
        const std::string numbers = n.text();
        if (n.day < 1 || n.moves < 0 || n.whistles < 0 || n.whistles > 1 || n.time < 0 ||
            n.mode < GameData::MODE_NONE || n.mode > GameData::MODE_HARD || n.mute < 0 ||
            n.mute > 1) {
            return "a saved number is out of range" + numbers;
        }
        // Equal values pass; a drop in one of the three is enough for a finding. The marks start
        // at 0, so the first save read sets them.
        if (n.best < _bestScore || n.bestHard < _bestScoreHard || n.runs < _gamesPlayed) {
            return "a best day or the finished runs went down" + numbers;
        }
        // Raised after the comparison alone: when a value has dropped, the old marks stay and the
        // next check reports the drop again.
        _bestScore = n.best;
        _bestScoreHard = n.bestHard;
        _gamesPlayed = n.runs;
        if (n.mode == GameData::MODE_NONE && n.moves != 0) {
            return "moves saved outside a run" + numbers;
        }
        if (n.mode == GameData::MODE_HARD && n.whistles != 0) {
            return "a whistle saved in hard mode" + numbers;
        }
        const std::string arrangement = checkArrangement(puzzle, order);
        return arrangement.empty() ? "" : arrangement + numbers;
    } catch (const std::exception& e) {
        return std::string("the stored save does not decode: ") + e.what();
    }
}

std::string RunInvariants::checkFrame(const GameplayScreen& screen, bool buttonHeld,
                                      std::int64_t nowMs) {
    const std::int32_t page = screen.currentPage();
    const std::int32_t moves = GameData::currentMoves.value();
    // Just a rise is judged, because the count may fall when a run ends or starts. With _moves at
    // 3, a count of 4 on the end page is a finding and a count of 0 is not. A negative _moves
    // means there is no earlier count to compare with.
    if (_moves >= 0 && moves > _moves &&
        (page != GameplayScreen::PAGE_GAME ||
         GameData::currentMode.value() == GameData::MODE_NONE)) {
        return "a move was counted on page " + std::to_string(page) + " in mode " +
               std::to_string(GameData::currentMode.value());
    }
    _moves = moves;

    game::MarchingBand* band = screen.band();
    const game::KineDrag* drag = band != nullptr ? band->drag() : nullptr;
    // A path that is not empty is the sign that a marcher is in the hand. The sound and button
    // checks below both rest on it.
    const bool carried = drag != nullptr && !drag->draggedPath().empty();
    if (framework::AudioTrack* sfx = framework::Audio::sfx();
        !carried && sfx != nullptr && sfx->isPlayingLongAudio() &&
        sfx->currentLongAudioID() == game::QVSfx::ANIMAL_BEING_CARRIED) {
        return "the carried sound plays with no marcher carried, on page " + std::to_string(page);
    }
    if (carried) {
        if (!buttonHeld) {
            return "a marcher is still carried with no button held";
        }
        if (!drag->enabled() || page != GameplayScreen::PAGE_GAME) {
            return "a marcher is carried on page " + std::to_string(page) +
                   (drag->enabled() ? "" : " with dragging disabled");
        }
    }

    // Compares the pointers, not the ids: the band must drag the very list that GameData holds, so
    // a copy with equal contents is a finding too. The check waits until a page switch is over.
    if (page == GameplayScreen::PAGE_GAME && !screen.isSwitchingPage() && drag != nullptr &&
        GameData::currentOrder && GameData::currentOrder != drag->order()) {
        return "the run's arrangement is not the one the band is dragged in";
    }

    if (framework::kine::KinePlayer* player = screen.pagePlayer();
        player != nullptr && screen.showingPopup() && !overlayShows(*player)) {
        return "the overlay state is set with no overlay shown, on page " + std::to_string(page);
    }

    // The limit itself still passes: with the last answer at 5000, silence is accepted at 25000
    // and reported from 25001. A finding does not reset the clock, so it repeats until something
    // answers or restarted() is called.
    if (answers(screen)) {
        _lastAnswerMs = nowMs;
    } else if (nowMs - _lastAnswerMs > MAX_SILENT_MS) {
        return "nothing has answered for " + std::to_string(nowMs - _lastAnswerMs) +
               " ms, on page " + std::to_string(page);
    }
    return "";
}

std::string RunInvariants::checkTraces(std::vector<std::string>& lines) {
    static constexpr std::array broken = {
        "GameData: ", "KineDrag: ", "showPuzzle: ", "KinePlayer: ", "SaveManager: "};
    // The caller's list is emptied before the scan, so a reported line is not found again next
    // time. The lines behind it in the same batch are dropped with it.
    const std::vector<std::string> taken = std::exchange(lines, {});
    for (const std::string& line : taken) {
        if (std::any_of(broken.begin(), broken.end(),
                        [&](const char* start) { return line.starts_with(start); })) {
            return "the game traced \"" + line + "\"";
        }
    }
    return "";
}

void RunInvariants::restarted(std::int64_t nowMs) {
    _lastAnswerMs = nowMs;
    // The next frame's count becomes the new base without being judged. The best days and finished
    // runs are kept on purpose: a restart must not lower them.
    _moves = -1;
}

} // namespace screentest
