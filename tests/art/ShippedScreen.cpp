/*
 * Puts the four animations into fixed, repeatable states and renders them as one picture. The
 * setters choose frames, numbers and visibility in the players, and draw then renders the players,
 * stacks their graphics under one centred, scaled sprite and reads the pixels back. Callers check
 * loaded() first, since the setters reach straight into the players.
 */
#include "ShippedScreen.h"

#include "platform/gpu/Mesh.h"
#include "platform/gpu/Stage.h"

#include <memory>
#include <vector>

namespace arttest {

namespace {

using framework::kine::KinePlayer;

// The flag as the title logo shows it, flat: the "flag" texture over the
// strip that the waving mesh spans.
std::shared_ptr<platform::gpu::Mesh> flatFlag(const ShippedAnimation& page) {
    // The full width is 1575 and the height 225; a fiftieth of the width, 31.5, is left off on the
    // right, so the strip runs from -787.5 to 756.
    const double w = 700 * 2.25, h = 100 * 2.25;
    const double left = -w / 2, right = w / 2 - w / 50;
    return std::make_shared<platform::gpu::Mesh>(
        page.texture("flag"),
        std::vector<platform::gpu::Vertex>{
            {{left, 0}, {0, 0}}, {{right, 0}, {1, 0}}, {{left, h}, {0, 1}}, {{right, h}, {1, 1}}},
        std::vector<std::uint32_t>{0, 1, 2, 1, 3, 2});
}

} // namespace

ShippedScreen::ShippedScreen() {
    // player() dereferences a pointer that stays null after a failed load, so nothing is set
    // unless all four loaded.
    if (loaded()) {
        // A wide screen, as the game shows it: no crowd and no notes.
        showTallScenery(false);
    }
}

bool ShippedScreen::loaded() const {
    return background.loaded() && band.loaded() && page.loaded() && tutorial.loaded();
}

void ShippedScreen::showTallScenery(bool shown) {
    background.player().setVisible(shown, "crowd");
    background.player().setVisible(shown, "music");
}

void ShippedScreen::setBand(int size, int pose) {
    KinePlayer& p = band.player();
    // A band of 3 is on frame 1 and a band of 5 on frame 3.
    p.gotoAndStop(size - 2);
    p.gotoAndStop(pose == 2 ? 2 : 1, "leader");
    p.gotoAndStop(pose == 2 ? 12 : 1, "leader.inner");
    for (int k = 1; k <= size; ++k) {
        const std::string m = "marcher" + std::to_string(k);
        p.gotoAndStop(pose, m);
        // Steps of 3 modulo 10 repeat only after ten marchers: a band of 5 gets animals 9, 2, 5, 8
        // and 1. The four parts share the number, so head, tail and arms match.
        const int animal = (k * 3 + size) % 10 + 1;
        for (const char* part : {".inner.head", ".inner.tail", ".inner.arm1", ".inner.arm2"}) {
            p.gotoAndStop(animal, m + part);
        }
        // Neighbours differ here too: a band of 5 gets instruments 7, 8, 1, 2 and 3.
        p.gotoAndStop((k + size) % 8 + 1, m + ".inner.instrument");
        p.gotoAndStop(pose == 2 ? 14 : 1, m + ".inner");
    }
}

void ShippedScreen::setPosts(bool marks) {
    KinePlayer& p = page.player();
    for (int k = 1; k <= 3; ++k) {
        const std::string post = "posts.post" + std::to_string(k);
        p.gotoAndStop(k + 1, post + ".site");
        p.gotoAndStop(k * 3, post + ".poster");
        p.gotoAndStop(k == 2 ? 2 : 1, post + ".yesNo");
        p.gotoAndStop(k * 2, post + ".yesNo.inner", true);
        p.gotoAndStop(k == 1 ? 1 : 11, post + ".location");
        p.gotoAndStop(k * 7, post + ".subject");
        p.setVisible(marks, post + ".marks");
        p.gotoAndStop(k == 1 ? 1 : 2, post + ".marks");
    }
    p.gotoAndStop(3, "dots");
    for (int d = 1; d <= 4; ++d) {
        p.gotoAndStop(d == 1 ? 1 : 2, "dots.dot" + std::to_string(d));
    }
}

void ShippedScreen::setCounters() {
    KinePlayer& p = page.player();
    p.setNumber(12, "days");
    p.setNumber(27, "best");
    p.setNumber(3, "moves");
    p.setNumber(2, "bonus");
    p.setNumber(48, "time");
    p.setVisible(false, "time");
    p.gotoAndStop(42, "date");
}

void ShippedScreen::setPage(int frame) {
    KinePlayer& p = page.player();
    p.gotoAndStop(frame);
    // The overlays are hidden again on each call, so a test that wants one, such as allClues,
    // shows it after setPage.
    for (const char* hidden :
         {"quitGameConfirm", "popup", "allClues", "switchToHard", "quitToTitleConfirm", "hardBtn",
          "hardBest", "extraStep", "playSwitchBtn", "timeBonus"}) {
        p.setVisible(false, hidden);
    }
    p.setNumber(14, "normalBest.best");
    p.setSwapMesh(flatFlag(page), "logo.splitter");
    if (frame >= 3 && frame <= 7) {
        setPosts(frame == 7);
        setCounters();
        p.gotoAndStop(2, "whistle1");
    }
    if (frame == 5) {
        p.gotoAndStop(5, "marchBtn");
        p.gotoAndPlay(1, "bonusWhistle.inner");
        p.gotoAndStop(20, "bonusWhistle.inner");
    }
    if (frame == 6) {
        p.gotoAndStop(5, "marchBtn");
        p.gotoAndStop(1, "reason");
    }
    if (frame == 7) {
        // Replaces the 12 and 27 from setCounters, so this has to come after that call.
        p.setNumber(15, "days");
        p.setNumber(18, "best");
        p.gotoAndStop(2, "rating");
        p.gotoAndStop(1, "easyHard");
    }
}

void ShippedScreen::addTo(platform::gpu::Sprite& screen, bool withPage, bool withTutorial) {
    std::vector<ShippedAnimation*> players{&background, &band};
    if (withPage) {
        players.push_back(&page);
    }
    if (withTutorial) {
        players.push_back(&tutorial);
    }
    for (ShippedAnimation* a : players) {
        a->player().render();
        screen.addChild(a->player().graphic());
    }
    // These are units of the screen sprite, counted from its centre: on a 1280 x 720 target at
    // scale 1 the band's origin is at pixel (1130, 554).
    band.player().graphic().x = 490;
    band.player().graphic().y = 194;
}

platform::image::RgbaImage ShippedScreen::draw(platform::sdl::SdlRenderer& renderer, int width,
                                               int height, double scale, bool withPage,
                                               bool withTutorial) {
    platform::gpu::Stage stage(width, height);
    platform::gpu::Sprite screen;
    screen.x = width / 2.0;
    screen.y = height / 2.0;
    screen.scaleX = screen.scaleY = scale;
    stage.addChild(screen);
    addTo(screen, withPage, withTutorial);
    renderer.render(stage);
    // The graphics belong to the players and outlive this sprite, so they are detached before it
    // goes, and the next draw adds them to a new one.
    screen.removeChildren();
    return renderer.readPixels();
}

} // namespace arttest
