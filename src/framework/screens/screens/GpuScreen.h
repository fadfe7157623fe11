#pragma once

#include "framework/screens/screens/AbstractScreen.h"
#include "platform/gpu/Sprite.h"

#include <string>
#include <vector>

namespace framework {

/// A screen drawn on the GPU layer through one sprite. It declares the
/// texture atlases to register and upload while loading and to release when
/// unloading; the declarations last one visit, so a screen loaded again
/// declares them again.
class GpuScreen : public AbstractScreen {
public:
    GpuScreen();

    /// The screen's sprite; it takes touches only while the screen runs.
    platform::gpu::Sprite graphic;

    platform::gpu::DisplayObject* tweenGraphic() override { return &graphic; }

    void enterFinish(AbstractScreen* oldScreen) override;
    void exitStart(AbstractScreen* newScreen) override;
    /// On top of the GPU layer, or under every other screen's graphic.
    void addToDisplay(bool addToTop = true) override;
    void removeFromDisplay() override;

    void onAssetsLoad(Images assets) override;
    void unload() override;

    /// Registers the atlas while loading; it is destroyed at unloading unless told otherwise.
    void addAtlasToAdd(const std::string& name, const std::string& filename,
                       std::vector<std::string> prefixes = {}, double scale = 1,
                       bool destroyOnUnload = true);
    /// Uploads the atlas while loading; it is unloaded at unloading unless told otherwise.
    void addAtlasToLoad(const std::string& name, bool unloadOnUnload = true);

protected:
    std::vector<std::string> _atlasesToAddNames;
    std::vector<std::string> _atlasesToAddFilenames;
    /// Each entry the atlas's prefixes; empty for none.
    std::vector<std::vector<std::string>> _atlasesToAddPrefixes;
    std::vector<double> _atlasesToAddScales;
    std::vector<std::string> _atlasesToLoadNames;
    std::vector<std::string> _atlasesToDestroy;
    std::vector<std::string> _atlasesToUnload;

private:
    void loadAtlases();
    void finishAtlases();
};

} // namespace framework
