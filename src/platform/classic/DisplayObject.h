#pragma once

#include "platform/geom/Matrix.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"
#include "platform/signals/Signal.h"

#include <memory>
#include <string>

namespace platform::gpu {
class DrawSink;
}

namespace platform::classic {

class CachedPicture;
class DisplayObjectContainer;
class Stage;

/// How an object's pixels meet what lies beneath. `Layer` composites the
/// object and its children as one picture first, then blends the picture
/// with the object's alpha.
enum class BlendMode { Normal, Layer };

/// A node of the classic display list: a transform (position, scale and
/// rotation in degrees), visibility and alpha, under at most one parent.
///
/// Parents hold non-owning pointers; an object that is destroyed leaves its
/// parent first, so a display list never holds a dangling child. An object is
/// told once of each joining and each leaving of a stage, however its
/// listeners change the list meanwhile.
class DisplayObject {
public:
    DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// Degrees, clockwise on screen.
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    std::string name;
    BlendMode blendMode = BlendMode::Normal;
    /// Keeps the object's drawing as one picture, made again only when what it
    /// shows changes; like `BlendMode::Layer`, its alpha then fades the whole picture.
    bool cacheAsBitmap = false;

    DisplayObjectContainer* parent() const { return _parent; }
    /// The stage this object is on, or null when it is not on the display list.
    Stage* stage() const;

    /// This object's own transform, from its local units into its parent's.
    Matrix transform() const;
    /// From local units into stage pixels, through every parent.
    Matrix concatenatedMatrix() const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    /// The box around what the object shows, in the coordinates of `space`;
    /// empty when it shows nothing.
    Rectangle getBounds(const DisplayObject& space) const;

    /// Hands the object's draws to `sink` when it is visible: `toTarget` maps
    /// the parent's units to target pixels, `parentAlpha` is the parent's opacity.
    void drawInto(gpu::DrawSink& sink, const Matrix& toTarget, double parentAlpha) const;

    /// Sent after the object (or one of its parents) joins a stage, and before it leaves one.
    Signal<> addedToStage;
    Signal<> removedFromStage;

    /// Expires when the object is destroyed: a walk that calls out checks it afterwards.
    std::weak_ptr<const void> lifetime() const { return _lifetime; }

protected:
    /// The stage when this object is itself the stage.
    virtual Stage* asStage() { return nullptr; }
    /// Moves playing timelines on by one frame, this object's and those below it.
    virtual void advanceTimelines() {}
    /// The box around what the object and its children show under `toSpace`
    /// (from local units into the wanted coordinates).
    virtual Rectangle boundsUnder(const Matrix& /*toSpace*/) const { return {}; }
    /// The object's own draws; `toTarget` maps its local units to target pixels.
    virtual void emitDraws(gpu::DrawSink& /*sink*/, const Matrix& /*toTarget*/,
                           double /*alpha*/) const {}

private:
    friend class DisplayObjectContainer;
    /// Tells the object, and those below it, that it joined a stage or is about
    /// to leave one, unless it has been told so already.
    void notifyStage(bool added);
    virtual void announceStage(bool added);
    /// For a destroyed parent, which lets go of its children without a word.
    virtual void forgetStage() { _onStage = false; }

    std::shared_ptr<const int> _lifetime = std::make_shared<const int>(0);
    DisplayObjectContainer* _parent = nullptr;
    // Whether the last notice sent was addedToStage.
    bool _onStage = false;
    // Made on the first draw as one picture.
    mutable std::unique_ptr<CachedPicture> _picture;
};

} // namespace platform::classic
