// Feeds arbitrary bytes to the exporter's scene reader as a scene file, in a
// folder that also holds one small SVG picture for symbols to name. The
// reader either gives a scene whose root is a clip or refuses the file with
// an error naming it.
#include "FuzzSupport.h"
#include "scene/SceneReader.h"
#include "support/TempFolder.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

// The font and SVG libraries keep process-wide caches that they never free.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" MB_SOURCE_DIR "/tools/kine-export/lsan.supp";
}

namespace {

/// Smaller than other targets' bound: a scene's texts become pictures to lay out.
constexpr std::size_t LARGEST_SCENE = 16 * 1024;

const testing_support::TempFolder& folder() {
    static const testing_support::TempFolder instance("fuzz-scene");
    static const bool picture = [] {
        std::ofstream(instance.path() / "dot.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
               "<circle cx='4' cy='4' r='3' fill='#e33'/></svg>";
        return true;
    }();
    (void)picture;
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > LARGEST_SCENE) {
        return 0;
    }
    const std::filesystem::path file = folder().path() / "scene.xml";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        const auto scene = tools::kine::SceneReader::read(file);
        fuzz::check(scene && scene->library.clip(scene->rootSymbol) != nullptr);
    } catch (const std::runtime_error& error) {
        fuzz::check(std::string(error.what()).starts_with(file.string()));
    }
    return 0;
}
