#pragma once

#include "framework/kine/control/KineClick.h"
#include "framework/kine/player/KinePlayer.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::classic {
class Stage;
}
namespace platform::gpu {
class Stage;
}

/// A Kine animation made with the clip builder and shown on a host: a lamp
/// blinking through four colours, and two buttons that stop and start it.
/// The scene does per frame what a Kine screen does: click areas, render, one
/// clock step.
class KineViewScene {
public:
    static constexpr const char* STOP_BUTTON = "stopBtn";
    static constexpr const char* PLAY_BUTTON = "playBtn";
    static constexpr const char* LAMP = "lamp";

    KineViewScene(platform::classic::Stage& stage, platform::gpu::Stage& gpuStage);
    ~KineViewScene();
    KineViewScene(const KineViewScene&) = delete;
    KineViewScene& operator=(const KineViewScene&) = delete;

    framework::kine::KinePlayer& player() { return *_player; }
    /// The paths of the buttons clicked, in order.
    const std::vector<std::string>& clicks() const { return _clicks; }
    /// Where a point of the animation is on the stage, in pixels.
    platform::Point toStage(platform::Point local) const;

private:
    void onClick(const std::string& path);
    void onFrame();
    void onResize();

    platform::classic::Stage& _stage;
    platform::gpu::Stage& _gpuStage;
    std::unique_ptr<framework::kine::KinePlayer> _player;
    std::unique_ptr<framework::kine::KineClick> _click;
    std::vector<std::string> _clicks;
};
