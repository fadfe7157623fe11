/*
 * Stores the placement of an editor object and hands its drawing to NodePainter, so that the base
 * class is left with what is particular to its kind. Placing an object fixes the transform, colour
 * and filters with which it is later painted as a child.
 */
#pragma once

#include "NodePainter.h"
#include "Paintable.h"
#include "framework/kine/export/EditorClip.h"

#include <string>
#include <utility>
#include <vector>

namespace tools::kine {

/// The fields every editor display object has (name, parent, transform,
/// colour, filters) and its drawing, over either kind of editor object.
template <class Base> class EditorNode : public Base, public Paintable {
public:
    EditorNode(std::string name, const framework::kine::EditorClip* parent)
        : _name(std::move(name)), _parent(parent) {}

    const std::string& name() const override { return _name; }
    const framework::kine::EditorClip* parent() const override { return _parent; }
    platform::Matrix matrix() const override { return _matrix; }
    framework::kine::ColorTransform colorTransform() const override { return _color; }
    std::vector<framework::kine::EditorFilter> filters() const override { return _filters; }

    // Replaces all three values together; nothing is combined with the earlier placement.
    void place(const platform::Matrix& matrix, const framework::kine::ColorTransform& color,
               std::vector<framework::kine::EditorFilter> filters) override {
        _matrix = matrix;
        _color = color;
        _filters = std::move(filters);
    }

    // The caller's matrix and colour take the place of the stored ones here, but the object's own
    // filters still apply.
    void draw(platform::image::RgbaImage& target, const platform::Matrix& matrix,
              const framework::kine::ColorTransform& color) const override {
        NodePainter::drawInto(*this, target, matrix, color, _filters);
    }
    void paintAsChild(cairo_t* cr) const override {
        NodePainter::paintChild(*this, cr, _matrix, _color, _filters);
    }
    framework::kine::EditorObject& object() override { return *this; }
    const framework::kine::EditorObject& object() const override { return *this; }

private:
    std::string _name;
    // A plain pointer that this class never frees; the parent must outlive any use of it.
    const framework::kine::EditorClip* _parent;
    platform::Matrix _matrix;
    framework::kine::ColorTransform _color;
    std::vector<framework::kine::EditorFilter> _filters;
};

} // namespace tools::kine
