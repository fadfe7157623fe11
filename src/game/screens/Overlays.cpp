/*
 * Shows and hides the overlays and hands the page's input to the open one. Each show method
 * describes its overlay as an Opened; open() displays it, takes the input and remembers it, so
 * that retakeInput() can repeat the takeover once the page is set up again. Closing forgets it and
 * gives the input back through clearOverlay().
 */
#include "game/screens/Overlays.h"

#include "framework/kine/control/KineClick.h"
#include "framework/kine/player/KinePlayer.h"

namespace game {

namespace {
// Marks an overlay with no frame to choose; its instance stays on the frame it has.
constexpr std::int32_t NO_FRAME = 0;
}

Overlays::Overlays(framework::kine::KinePlayer& page, framework::kine::KineClick& click,
                   DragSwitch dragSwitch, OnGamePage onGamePage)
    : _page(&page), _click(&click), _dragSwitch(std::move(dragSwitch)),
      _onGamePage(std::move(onGamePage)) {}

void Overlays::open(Opened opened) {
    _page->setVisible(true, opened.instance);
    if (opened.frame != NO_FRAME) {
        _page->gotoAndStop(opened.frame, opened.instance);
    }
    takeInput(opened);
    _opened = std::move(opened);
}

void Overlays::takeInput(const Opened& opened) {
    if (opened.disablesDrag) {
        _dragSwitch(false);
    }
    showingPopup = true;
    // Everything goes off first and the overlay's own buttons come back after; in the other order
    // they would end up disabled too.
    _click->setAllEnabled(false);
    for (const char* area : opened.areas) {
        _click->setEnabled(area, true);
    }
}

void Overlays::retakeInput() {
    // Both are tested because showingPopup is public and can be cleared from outside while _opened
    // is still set.
    if (_opened && showingPopup) {
        takeInput(*_opened);
    }
}

void Overlays::close(const std::string& instance) {
    _page->setVisible(false, instance);
    _opened.reset();
    clearOverlay();
}

void Overlays::clearOverlay() {
    if (_onGamePage()) {
        _dragSwitch(true);
    }
    showingPopup = false;
    // This also turns on the buttons of hidden overlays, so those must be disabled again right
    // after.
    _click->setAllEnabled(true);
    disableOverlayAreas();
}

void Overlays::hideAll() {
    for (const char* instance : OVERLAY_INSTANCES) {
        _page->setVisible(false, instance);
    }
    _opened.reset();
    showingPopup = false;
}

void Overlays::disableOverlayAreas() {
    for (const char* area : OVERLAY_AREAS) {
        _click->setEnabled(area, false);
    }
}

void Overlays::showBeforeMarchReminder(std::int32_t frame) {
    open({"allClues", frame, true, {"allClues.okBtn"}});
}

void Overlays::hideBeforeMarchReminder() {
    close("allClues");
}

void Overlays::showHardUnlock() {
    open({"switchToHard", NO_FRAME, true, {"switchToHard.tryHard", "switchToHard.okForNow"}});
}

void Overlays::hideHardUnlock() {
    close("switchToHard");
}

void Overlays::showPopup(std::int32_t frame) {
    open({"popup", frame, true, {"popup.okBtn"}});
}

void Overlays::hidePopup() {
    close("popup");
}

void Overlays::showQuitGame() {
    open({"quitGameConfirm", NO_FRAME, false, {"quitGameConfirm.yesBtn", "quitGameConfirm.noBtn"}});
}

void Overlays::hideQuitGame() {
    close("quitGameConfirm");
}

void Overlays::showQuitToTitle() {
    open({"quitToTitleConfirm",
          NO_FRAME,
          true,
          {"quitToTitleConfirm.yesBtn", "quitToTitleConfirm.noBtn"}});
}

void Overlays::hideQuitToTitle() {
    close("quitToTitleConfirm");
}

} // namespace game
