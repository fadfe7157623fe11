/*
 * Loads an animation by name into a player ready to draw: it finds the atlas pages, decodes their
 * textures, orders the numbered images over all pages and hands them to the player with the
 * decoded clip. A missing descriptor or an unreadable clip records a test failure and leaves
 * _player null, so loaded() has to be checked before player() is used.
 */
#include "ShippedAnimation.h"

#include "framework/kine/data/KineFormatter.h"
#include "platform/gpu/Image.h"
#include "platform/image/PngCodec.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace arttest {

namespace {

// A file that cannot be opened yields an empty vector, not an error here.
std::vector<std::uint8_t> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

ShippedAnimation::ShippedAnimation(const std::string& name) {
    const std::filesystem::path assets = MB_ASSETS_DIR;
    const std::filesystem::path relative = std::filesystem::path(name) / name;
    // One descriptor F.xml, or numbered ones F0.xml, F1.xml, ...
    std::vector<std::string> pages;
    auto descriptor = [&](const std::string& suffix) {
        return assets / "xml" / (relative.string() + suffix + ".xml");
    };
    if (std::filesystem::exists(descriptor(""))) {
        pages.push_back("");
    } else {
        // Counting ends at the first missing number: with F0, F1 and F3 present, two pages are
        // read.
        for (int k = 0; std::filesystem::exists(descriptor(std::to_string(k))); ++k) {
            pages.push_back(std::to_string(k));
        }
    }
    if (pages.empty()) {
        ADD_FAILURE() << "no atlas descriptor for " << name;
        // ADD_FAILURE only records the failure and does not leave the constructor, hence the
        // return.
        return;
    }
    std::vector<std::pair<int, std::shared_ptr<const platform::gpu::SubTexture>>> numbered;
    for (const std::string& suffix : pages) {
        const auto xml = readFile(assets / "xml" / (relative.string() + suffix + ".xml"));
        auto atlas = std::make_unique<framework::TextureAtlas>(
            std::string_view(reinterpret_cast<const char*>(xml.data()), xml.size()), 1.0, name);
        const auto png = readFile(assets / "png" / (relative.string() + suffix + ".png"));
        atlas->setTexture(
            std::make_shared<platform::gpu::Texture>(platform::image::PngCodec::decode(png)));
        for (const std::string& sub : atlas->getNames("i")) {
            numbered.emplace_back(std::stoi(sub.substr(1)), atlas->getTexture(sub));
        }
        _atlases.push_back(std::move(atlas));
    }
    // The position in the list stands for the image number, so the order is numeric and spans the
    // pages; sorted as text, i10 would come before i2.
    std::sort(numbered.begin(), numbered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 0; k < numbered.size(); ++k) {
        // With numbers 0, 1 and 3 the check fails at k = 2, where image 3 lands in slot 2; a
        // repeated number fails too.
        EXPECT_EQ(numbered[k].first, static_cast<int>(k)) << name << ": a gap in the image numbers";
        _images->push_back(std::make_shared<platform::gpu::Image>(numbered[k].second));
    }
    framework::kine::KineFormatter::registerClasses();
    platform::ByteArray bytes(readFile(assets / "amf" / (relative.string() + ".amf")));
    auto clip = framework::kine::KineFormatter::getFromAmfBytes(bytes);
    if (!clip) {
        ADD_FAILURE() << "the animation " << name << " cannot be read";
        return;
    }
    _player = std::make_unique<framework::kine::KinePlayer>(clip, name);
    _player->resetTimelineOnSwitch = false;
    _player->setImageList(_images);
}

std::shared_ptr<const platform::gpu::SubTexture>
ShippedAnimation::texture(const std::string& name) const {
    // Pages are searched in loading order, so the first one with the name wins.
    for (const auto& atlas : _atlases) {
        if (atlas->hasName(name)) {
            return atlas->getTexture(name);
        }
    }
    return nullptr;
}

} // namespace arttest
