/*
 * Adds texture atlases to the base loading and shows a single graphic on the GPU layer. Once the
 * images are in, onAssetsLoad runs the batch of atlases to add, loadAtlases the batch to load, and
 * finishAtlases lets the manager go on; an empty batch is skipped. The queueing methods only
 * record names, so they must be called before the images arrive. The graphic takes touches only
 * from enterFinish to exitStart.
 */
#include "framework/screens/screens/GpuScreen.h"

#include "framework/screens/ScreenManager.h"
#include "framework/texture/TextureManager.h"

namespace framework {

GpuScreen::GpuScreen() {
    graphic.touchable = false;
}

void GpuScreen::enterFinish(AbstractScreen* oldScreen) {
    AbstractScreen::enterFinish(oldScreen);
    graphic.touchable = true;
}

void GpuScreen::exitStart(AbstractScreen* newScreen) {
    AbstractScreen::exitStart(newScreen);
    graphic.touchable = false;
}

void GpuScreen::addToDisplay(bool addToTop) {
    if (screenManager != nullptr) {
        // addToGpu expects a flag for the bottom, the reverse of addToTop.
        screenManager->display.addToGpu(graphic, !addToTop);
    }
}

void GpuScreen::removeFromDisplay() {
    graphic.removeFromParent();
}

void GpuScreen::addAtlasToAdd(const std::string& name, const std::string& filename,
                              std::vector<std::string> prefixes, double scale,
                              bool destroyOnUnload) {
    // These four lists are parallel: entry i of each describes the same atlas, so they must grow
    // and be cleared together.
    _atlasesToAddNames.push_back(name);
    _atlasesToAddFilenames.push_back(filename);
    _atlasesToAddPrefixes.push_back(std::move(prefixes));
    _atlasesToAddScales.push_back(scale);
    if (destroyOnUnload) {
        _atlasesToDestroy.push_back(name);
    }
}

void GpuScreen::addAtlasToLoad(const std::string& name, bool unloadOnUnload) {
    _atlasesToLoadNames.push_back(name);
    if (unloadOnUnload) {
        _atlasesToUnload.push_back(name);
    }
}

void GpuScreen::onAssetsLoad(Images assets) {
    // The base method is not called, because it would hide the load graphic and finish the loading
    // before the atlases are ready.
    _assetsLoaders = std::move(assets);
    if (_atlasesToAddNames.empty()) {
        loadAtlases();
        return;
    }
    // The batch uses up the lists it is given, so it gets copies.
    TextureManager::addAtlasBatch(_atlasesToAddNames, _atlasesToAddFilenames, _atlasesToAddPrefixes,
                                  _atlasesToAddScales, [this, alive = lifetime()] {
                                      if (!alive.expired()) {
                                          loadAtlases();
                                      }
                                  });
}

void GpuScreen::loadAtlases() {
    if (_atlasesToLoadNames.empty()) {
        finishAtlases();
        return;
    }
    // The batch empties the list it is given, and may answer before returning.
    std::vector<std::string> names = std::move(_atlasesToLoadNames);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before the batch
    // can call back into this screen.
    _atlasesToLoadNames.clear();
    TextureManager::loadAtlasBatch(std::move(names),
                                   // A failing atlas is traced by the texture manager.
                                   [this, alive = lifetime()](const TextureLoadResult&) {
                                       if (!alive.expired()) {
                                           finishAtlases();
                                       }
                                   });
}

void GpuScreen::finishAtlases() {
    hideLoadGraphic();
    finishLoading();
}

void GpuScreen::unload() {
    AbstractScreen::unload();
    // An atlas queued for both is named in both lists; it is unloaded here first and destroyed in
    // the next loop.
    for (const std::string& name : _atlasesToUnload) {
        TextureManager::unloadAtlas(name);
    }
    for (const std::string& name : _atlasesToDestroy) {
        TextureManager::destroyAtlas(name);
    }
    // With the lists emptied, a second unload releases nothing twice, and a screen that is to load
    // again must queue its atlases anew.
    _atlasesToAddNames.clear();
    _atlasesToAddFilenames.clear();
    _atlasesToAddPrefixes.clear();
    _atlasesToAddScales.clear();
    _atlasesToLoadNames.clear();
    _atlasesToDestroy.clear();
    _atlasesToUnload.clear();
}

} // namespace framework
