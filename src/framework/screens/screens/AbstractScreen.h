#pragma once

#include "framework/assets/sources/AbstractAssetSource.h"
#include "platform/classic/DisplayObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform::gpu {
class DisplayObject;
class SubTexture;
} // namespace platform::gpu

namespace framework {

class ScreenManager;

/// One full view of the app, driven by the screen manager through a fixed life
/// cycle: addToDisplay, load (when `shouldLoad` and not `runInBackground`),
/// enterStart, enterFinish (running), update and onResize, exitStart,
/// removeFromDisplay, exitFinish, unload. Hooks get the other screen of the
/// swap, or null when there is none.
///
/// The base loads a list of images (`_assetsToLoad`, name to asset id) before
/// entering, optionally showing a load graphic on the classic layer meanwhile.
class AbstractScreen {
public:
    using Images = std::map<std::string, AbstractAssetSource::Image>;
    using LoadGraphicFactory = std::function<std::unique_ptr<platform::classic::DisplayObject>()>;

    AbstractScreen() = default;
    virtual ~AbstractScreen();
    AbstractScreen(const AbstractScreen&) = delete;
    AbstractScreen& operator=(const AbstractScreen&) = delete;

    /// The manager showing the screen; null once it has been taken off.
    ScreenManager* screenManager = nullptr;
    bool shouldLoad = false;
    /// Makes the graphic shown on the classic layer while the screen loads.
    LoadGraphicFactory loadGraphicClass;
    /// The manager's continuation, called exactly once when loading is done.
    std::function<void()> onLoadCallback;
    /// Stays loaded while covered by another screen: swaps neither load nor unload it.
    bool runInBackground = false;
    /// From enterFinish to exitStart; set by the manager.
    bool isRunning = false;

    /// The load graphic while it is shown, or null.
    platform::classic::DisplayObject* loadGraphicClassic() const {
        return _loadGraphicClassic.get();
    }

    /// What a transition may animate; none here.
    virtual platform::gpu::DisplayObject* tweenGraphic() { return nullptr; }

    virtual void load();
    virtual void showLoadGraphic();
    virtual void hideLoadGraphic();
    virtual void onAssetsLoad(Images assets);
    virtual void unload();

    /// The loaded image of that name as a picture for a bitmap, or null.
    virtual std::shared_ptr<const platform::gpu::SubTexture>
    getLoadedBitmap(const std::string& name) const;
    /// The pixels of the loaded image of that name, or null.
    virtual AbstractAssetSource::Image getLoadedBitmapData(const std::string& name) const;

    /// Called by a transition on every step of its animation.
    virtual void transitionUpdate() {}
    virtual void enterStart(AbstractScreen* /*oldScreen*/) {}
    virtual void enterFinish(AbstractScreen* /*oldScreen*/) {}
    virtual void exitStart(AbstractScreen* /*newScreen*/) {}
    virtual void exitFinish(AbstractScreen* /*newScreen*/) {}
    virtual void addToDisplay(bool /*addToTop*/ = true) {}
    virtual void removeFromDisplay() {}
    /// Every frame while the screen is the manager's current or previous one,
    /// running or not: a screen checks `isRunning` itself.
    virtual void update() {}
    virtual void onResize() {}

protected:
    /// Hands over to the manager's continuation; the screen may be gone once it returns.
    void finishLoading();
    /// Whether the screen still exists, for answers that come later.
    std::weak_ptr<bool> lifetime() const { return _alive; }

    /// Asset name to asset id, filled by a subclass before `load`.
    std::map<std::string, std::string> _assetsToLoad;
    /// Asset name to the loaded image (null when missing), from the last load.
    Images _assetsLoaders;

private:
    std::unique_ptr<platform::classic::DisplayObject> _loadGraphicClassic;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace framework
