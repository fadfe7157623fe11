#pragma once

#include "framework/kine/export/ColorTransform.h"
#include "framework/kine/export/EditorFilter.h"
#include "platform/geom/Matrix.h"
#include "platform/geom/Rectangle.h"
#include "platform/image/RgbaImage.h"

#include <optional>
#include <string>
#include <vector>

namespace framework::kine {

class EditorClip;

/// A display object of the animation editor, as the exporter reads it: the
/// editor's classic display list, implemented by the art tools.
class EditorObject {
public:
    virtual ~EditorObject() = default;

    /// The instance name; the editor names unnamed instances with a text
    /// holding "instance".
    virtual const std::string& name() const = 0;
    /// The enclosing clip, or null at the top.
    virtual const EditorClip* parent() const = 0;
    /// Own transform, child to parent.
    virtual platform::Matrix matrix() const = 0;
    /// Own colour transform; its alpha multiplier is the object's opacity.
    virtual ColorTransform colorTransform() const = 0;
    virtual std::vector<EditorFilter> filters() const = 0;
    /// Bounds in the object's own coordinates (of the current frame for a clip).
    virtual platform::Rectangle bounds() const = 0;
    /// The clip behind this object when it is a timeline clip.
    virtual EditorClip* asClip() { return nullptr; }
    virtual const EditorClip* asClip() const { return nullptr; }
    /// The text of a static text object.
    virtual std::optional<std::string> staticText() const { return std::nullopt; }

    /// Draws the object into `target` with `matrix` (own coordinates to target
    /// pixels) and `color` (the object's colour transform and its ancestors'),
    /// as one layer: the object is composed first, then coloured and blended.
    virtual void draw(platform::image::RgbaImage& target, const platform::Matrix& matrix,
                      const ColorTransform& color) const = 0;
};

} // namespace framework::kine
