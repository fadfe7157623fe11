// Feeds arbitrary bytes to the clip reader (the first byte picks whether they
// are inflated first). A clip that is accepted must write, read back and
// write again to the same bytes, and must play and draw without fault.
#include "FuzzSupport.h"
#include "framework/kine/data/KineFormatError.h"
#include "framework/kine/data/KineFormatter.h"
#include "framework/kine/player/KinePlayer.h"
#include "platform/gpu/Texture.h"

#include <cstddef>
#include <cstdint>

namespace {

std::shared_ptr<framework::kine::KinePlayer::ImageList> someImages() {
    auto texture = std::make_shared<platform::gpu::Texture>(platform::image::RgbaImage(2, 2));
    auto images = std::make_shared<framework::kine::KinePlayer::ImageList>();
    for (int i = 0; i < 4; ++i) {
        images->push_back(std::make_shared<platform::gpu::Image>(
            std::make_shared<platform::gpu::SubTexture>(texture)));
    }
    return images;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace framework::kine;
    if (size == 0 || size > fuzz::LARGEST_INPUT) {
        return 0;
    }
    const bool compressed = data[0] & 1;
    platform::ByteArray input(data + 1, size - 1);
    KineClipPtr clip;
    try {
        clip = KineFormatter::readClip(input, compressed);
    } catch (const KineFormatError&) {
        return 0;
    }
    const std::vector<std::uint8_t> written = KineFormatter::getAmfFile(*clip, false)->data();
    platform::ByteArray again(written);
    if (KineFormatter::getAmfFile(*KineFormatter::readClip(again, false), false)->data() !=
        written) {
        __builtin_trap();
    }
    KinePlayer player(clip);
    static const auto images = someImages();
    player.setImageList(images);
    for (int step = 0; step < 8; ++step) {
        player.render();
        player.update(34);
        player.gotoAndPlay(step + 1, clip->pathLibrary.empty() ? "" : clip->pathLibrary[0]);
    }
    player.render();
    return 0;
}
