// kine-view: a window with a blinking lamp and two buttons that stop and start
// it, drawn by the Kine player and answered by its click areas.
#include "KineViewScene.h"
#include "platform/sdl/SdlHost.h"

#include <cstdio>
#include <exception>

int main() {
    try {
        platform::sdl::SdlHost host(
            platform::sdl::SdlHost::Options{.title = "Kine view", .width = 1280, .height = 720});
        KineViewScene scene(host.stage(), host.gpuStage());
        host.run();
        for (const auto& path : scene.clicks()) {
            std::printf("clicked %s\n", path.c_str());
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kine-view: %s\n", e.what());
        return 1;
    }
}
