#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace framework::kine {
class KineClick;
class KinePlayer;
} // namespace framework::kine
namespace platform {
namespace classic {
class Stage;
}
namespace gpu {
class Sprite;
}
} // namespace platform

namespace game {

/// The three-step tutorial of the first run, drawn over the game page by its
/// own player with its own click areas: step 1 leaves the top band of the
/// page (above y -90) free for the clue arrows, steps 2 and 3 take a tap
/// anywhere. Each area calls `onClick` with its path ("tutNext1Btn",
/// "tutNext2Btn", "tutPlayBtn").
class Tutorial {
public:
    using OnClick = std::function<void(const std::string& path)>;
    static constexpr std::int32_t LAST_STEP = 3;

    /// Step 1, added on top of `parent` and faded in after a short pause.
    Tutorial(platform::gpu::Sprite& parent, platform::classic::Stage& stage, OnClick onClick);
    ~Tutorial();
    Tutorial(const Tutorial&) = delete;
    Tutorial& operator=(const Tutorial&) = delete;

    std::int32_t step() const { return _step; }
    framework::kine::KinePlayer& player() { return *_player; }
    const framework::kine::KineClick& click() const { return *_click; }

    /// Goes on from step `from` to the next one; false when not at `from`.
    bool advance(std::int32_t from);
    /// Takes the areas away and fades out; `gone` runs when the fade ends.
    void fadeOut(std::function<void()> gone);

    void update();
    void render();

private:
    void addStepArea();

    std::unique_ptr<framework::kine::KinePlayer> _player;
    std::unique_ptr<framework::kine::KineClick> _click;
    OnClick _onClick;
    std::int32_t _step = 1;
};

} // namespace game
