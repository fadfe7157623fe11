#pragma once

#include "framework/utils/CryptInt.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

/// The game's configuration. Every member may be overwritten by an edition
/// before anything reads it.
class QVConfig {
public:
    QVConfig() = delete;

    static inline bool DEV = false;
    /// Frame of the info box: 1 web edition, 2 store edition.
    static inline std::int32_t API_FRAME = 1;

    static inline std::string TINDALO_LINK = "https://example.com/games/tindalo";
    static inline std::string MORROWICK_LINK = "https://example.com/games/morrowick";
    static inline std::string PALBREY_LINK = "https://example.com/games/palbrey";
    static inline std::string OXLEND_LINK = "https://example.com/";
    /// The info box's links to the maker and to the composer of the music.
    static inline std::string MAKER_SITE_LINK = "https://example.com/";
    static inline std::string MUSIC_CREDIT_LINK = "https://example.com/music";

    static inline std::string HISCORE_NORM = "qvMain";
    static inline std::string HISCORE_HARD = "qvHard";

    static inline std::string ACH_NORM_7 = "norm7";
    static inline std::string ACH_NORM_14 = "norm14";
    static inline std::string ACH_NORM_21 = "norm21";
    static inline std::string ACH_NORM_31 = "norm31";
    static inline std::string ACH_NORM_45 = "norm45";
    static inline std::string ACH_NORM_61 = "norm61";
    static inline std::string ACH_HARD_7 = "hard7";
    static inline std::string ACH_HARD_14 = "hard14";
    static inline std::string ACH_HARD_21 = "hard21";
    static inline std::string ACH_HARD_31 = "hard31";
    static inline std::string ACH_HARD_45 = "hard45";
    static inline std::string ACH_HARD_61 = "hard61";

    using LinkOpener = std::function<void(const std::string&)>;
    /// Opens a web page in the system's browser.
    static void openURL(const std::string& link);
    /// Opens a store link; replaceable by an edition (and by tests).
    static inline LinkOpener gotoStore = openURL;
    /// Opens the info box's web links; replaceable by tests.
    static inline LinkOpener gotoWebsite = openURL;
    /// Asks the desktop host to end the program.
    static void requestQuit();
    /// Leaves the app; replaceable by tests.
    static inline std::function<void()> quitApp = requestQuit;

    /// Milliseconds on the hard-mode clock at the start of a hard run.
    static framework::CryptInt startTime;
    /// Seconds gained per solved hard day, less one per move (at most 10 counted).
    static framework::CryptInt plusTime;

    /// Submits every day achievement of the mode that `currentDay` has passed
    /// and that is still open; nothing without a signed-in service.
    static void updateAchievements(std::int32_t currentDay, bool isHard);

    /// Every member back to its value at start (for tests).
    static void reset();

private:
    static bool hasYetToAchieve(const std::string& name);
};

} // namespace game
