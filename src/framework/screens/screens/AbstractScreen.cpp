/*
 * Carries a screen from its list of assets to the moment the manager may enter it. load shows the
 * load graphic and asks for the images, onAssetsLoad stores them and hides the graphic, and
 * finishLoading calls the manager's continuation. An empty list or a missing loader also goes
 * through onAssetsLoad, so the waiting swap still continues.
 */
#include "framework/screens/screens/AbstractScreen.h"

#include "framework/screens/ScreenManager.h"
#include "platform/classic/DisplayObjectContainer.h"
#include "platform/gpu/SubTexture.h"
#include "platform/gpu/Texture.h"

namespace framework {

AbstractScreen::~AbstractScreen() = default;

void AbstractScreen::load() {
    showLoadGraphic();
    if (_assetsToLoad.empty()) {
        onAssetsLoad({});
        return;
    }
    if (screenManager == nullptr || !screenManager->loadAssetList) {
        // Nothing can load the list: every asset arrives as missing.
        Images none;
        for (const auto& [name, id] : _assetsToLoad) {
            none[name] = nullptr;
        }
        onAssetsLoad(std::move(none));
        return;
    }
    // The weak flag is captured beside the raw pointer, so an answer that comes after the screen
    // was destroyed is dropped before the pointer is used.
    screenManager->loadAssetList(_assetsToLoad, [alive = lifetime(), this](Images images) {
        if (!alive.expired()) {
            onAssetsLoad(std::move(images));
        }
    });
}

void AbstractScreen::showLoadGraphic() {
    if (!loadGraphicClass || screenManager == nullptr) {
        return;
    }
    _loadGraphicClassic = loadGraphicClass();
    if (_loadGraphicClassic) {
        screenManager->display.addToClassic(*_loadGraphicClassic);
    }
}

void AbstractScreen::hideLoadGraphic() {
    // The display does not own the graphic, so it must leave its parent before the reset destroys
    // it.
    if (_loadGraphicClassic && _loadGraphicClassic->parent() != nullptr) {
        _loadGraphicClassic->parent()->removeChild(_loadGraphicClassic.get());
    }
    _loadGraphicClassic.reset();
}

void AbstractScreen::onAssetsLoad(Images assets) {
    _assetsLoaders = std::move(assets);
    hideLoadGraphic();
    finishLoading();
}

void AbstractScreen::finishLoading() {
    // Taken first, so a second answer finds nothing to call; nothing of this
    // object is touched afterwards, as the continuation may retire and drop it.
    auto callback = std::move(onLoadCallback);
    onLoadCallback = nullptr;
    if (callback) {
        callback();
    }
}

void AbstractScreen::unload() {
    _assetsLoaders.clear();
    // The request list goes too: a subclass has to fill it again before another load, or that load
    // brings no images.
    _assetsToLoad.clear();
}

// A name never requested and an asset that arrived as missing both give null.
AbstractAssetSource::Image AbstractScreen::getLoadedBitmapData(const std::string& name) const {
    const auto it = _assetsLoaders.find(name);
    return it != _assetsLoaders.end() ? it->second : nullptr;
}

std::shared_ptr<const platform::gpu::SubTexture>
AbstractScreen::getLoadedBitmap(const std::string& name) const {
    const auto image = getLoadedBitmapData(name);
    if (!image) {
        return nullptr;
    }
    // Each call builds a new texture from the pixels, so a caller that needs the picture
    // repeatedly should keep the result.
    return std::make_shared<platform::gpu::SubTexture>(
        std::make_shared<platform::gpu::Texture>(*image));
}

} // namespace framework
