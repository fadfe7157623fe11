#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace framework::kine {
class KineClick;
class KinePlayer;
} // namespace framework::kine

namespace game {

/// The five overlays of the gameplay screen's pages: the march reminder, the
/// offer to switch to hard mode, the popup and the two quit confirmations.
///
/// An open overlay takes over the input: every other area of the page is
/// disabled (and the drag controller too, for all but the quit-game
/// confirmation) until the overlay closes. At most one is open at a time.
class Overlays {
public:
    /// Turns the band's drag controller on or off.
    using DragSwitch = std::function<void(bool)>;
    /// Whether the game page is up, where closing an overlay gives the band back.
    using OnGamePage = std::function<bool()>;

    static constexpr std::array<const char*, 5> OVERLAY_INSTANCES = {
        "allClues", "switchToHard", "popup", "quitGameConfirm", "quitToTitleConfirm"};
    static constexpr std::array<const char*, 8> OVERLAY_AREAS = {"allClues.okBtn",
                                                                 "switchToHard.tryHard",
                                                                 "switchToHard.okForNow",
                                                                 "popup.okBtn",
                                                                 "quitGameConfirm.yesBtn",
                                                                 "quitGameConfirm.noBtn",
                                                                 "quitToTitleConfirm.yesBtn",
                                                                 "quitToTitleConfirm.noBtn"};

    Overlays(framework::kine::KinePlayer& page, framework::kine::KineClick& click,
             DragSwitch dragSwitch, OnGamePage onGamePage);

    /// An overlay is shown; the quit-to-title "yes" clears it itself, as it
    /// leaves its overlay by a page switch.
    bool showingPopup = false;

    /// Reminder frames: a clue not viewed yet, no move made, the whistle pressed.
    static constexpr std::int32_t REMINDER_CLUES = 1;
    static constexpr std::int32_t REMINDER_MOVES = 2;
    static constexpr std::int32_t REMINDER_WHISTLE = 3;
    /// Popup frames.
    static constexpr std::int32_t POPUP_HARD_LOCKED = 1;
    static constexpr std::int32_t POPUP_SIGNING_IN = 2;
    static constexpr std::int32_t POPUP_SIGN_IN_FAILED = 3;

    void showBeforeMarchReminder(std::int32_t frame = REMINDER_CLUES);
    void hideBeforeMarchReminder();
    void showHardUnlock();
    void hideHardUnlock();
    void showPopup(std::int32_t frame);
    void hidePopup();
    void showQuitGame();
    void hideQuitGame();
    void showQuitToTitle();
    void hideQuitToTitle();
    /// Every area back on but the overlays' own; the band back on the game page.
    void clearOverlay();
    /// A page switch: every overlay hidden and none open any more; the new
    /// page adds its own areas.
    void hideAll();
    /// The page was set up again under the open overlay: it takes the new
    /// areas and the band over again and stays until it is answered.
    void retakeInput();
    /// Disables the overlays' areas (a page adds them disabled).
    void disableOverlayAreas();

private:
    /// What an open overlay holds on to.
    struct Opened {
        std::string instance;
        std::int32_t frame;
        bool disablesDrag;
        std::vector<const char*> areas;
    };

    void open(Opened opened);
    void takeInput(const Opened& opened);
    void close(const std::string& instance);

    framework::kine::KinePlayer* _page;
    framework::kine::KineClick* _click;
    DragSwitch _dragSwitch;
    OnGamePage _onGamePage;
    std::optional<Opened> _opened;
};

} // namespace game
