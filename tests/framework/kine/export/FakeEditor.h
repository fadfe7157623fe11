/*
 * Builds an in-memory display tree that stands in for the editor's objects, so an exporter can
 * measure, step through and paint it. A clip keeps, for each of its frames, a list of raw child
 * pointers with their matrices. Moving the clip to a frame copies those matrices into the
 * children, and measuring or drawing then reads them back from the children, so a placement has no
 * effect until gotoAndStop has run. A child has one transform and one parent pointer, shared by
 * all the places that list it, and the last writer wins.
 */
#pragma once

// A tiny editor display list for exporter tests: solid rectangles and clips
// whose frames list children that the test keeps alive.
#include "framework/kine/export/EditorClip.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fakeeditor {

using framework::kine::ColorTransform;
using framework::kine::EditorClip;
using framework::kine::EditorFilter;
using framework::kine::EditorObject;
using platform::Matrix;
using platform::Rectangle;

// Holds the state that boxes and clips share and answers the interface's getters from it.
// Node<EditorObject> and Node<EditorClip> are unrelated classes, which is why Clip tries two casts
// when it wants to reach a child's transform or parent.
template <class Base> class Node : public Base {
public:
    explicit Node(std::string name) : _name(std::move(name)) {}
    const std::string& name() const override { return _name; }
    const EditorClip* parent() const override { return _parent; }
    Matrix matrix() const override { return transform; }
    ColorTransform colorTransform() const override { return color; }
    std::vector<EditorFilter> filters() const override { return filterList; }

    void setParent(const EditorClip* parent) { _parent = parent; }
    // Overwritten by the parent clip's gotoAndStop, so a value set by hand lasts only for an
    // object that no clip steps over.
    Matrix transform;
    ColorTransform color;
    std::vector<EditorFilter> filterList;

private:
    std::string _name;
    const EditorClip* _parent = nullptr;
};

/// A rectangle of one colour (0xRRGGBBAA) in its own coordinates.
class Box : public Node<EditorObject> {
public:
    Box(std::string name, Rectangle rect, std::uint32_t rgba = 0xff0000ffu)
        : Node(std::move(name)), _rect(rect), _rgba(rgba) {}
    Rectangle bounds() const override { return _rect; }
    void draw(platform::image::RgbaImage& target, const Matrix& m,
              const ColorTransform& c) const override {
        // Works backwards from the target: the centre of each pixel, hence the 0.5, is mapped into
        // the box's own coordinates and tested there, so turned or scaled boxes need no special
        // case.
        Matrix back = m;
        back.invert();
        // Only the alpha part of the colour transform is applied. The cast drops the fraction:
        // alpha 255 with a multiplier of 0.5 gives 127.5 and is stored as 127.
        const auto alpha = static_cast<std::uint32_t>(
            std::clamp((_rgba & 0xffu) * c.alphaMultiplier + c.alphaOffset, 0.0, 255.0));
        for (int y = 0; y < target.height; ++y) {
            for (int x = 0; x < target.width; ++x) {
                const platform::Point p = back.transformPoint({x + 0.5, y + 0.5});
                if (_rect.contains(p)) {
                    target.setPixel(x, y, (_rgba & 0xffffff00u) | alpha);
                }
            }
        }
    }

private:
    Rectangle _rect;
    std::uint32_t _rgba;
};

/// A timeline clip: frame f shows frames[f - 1], each child placed with the
/// matrix given for that frame.
class Clip : public Node<EditorClip> {
public:
    struct Placed {
        EditorObject* child;
        Matrix matrix;
    };

    Clip(std::string name, int frames) : Node(std::move(name)), _frames(frames) {}

    // Stores the child's address and not a copy, so the child must outlive the clip's use. A frame
    // outside 1 to totalFrames() makes at() throw std::out_of_range.
    void place(int frame, EditorObject& child, Matrix m = {}) {
        _frames.at(frame - 1).push_back({&child, m});
        if (auto* box = dynamic_cast<Node<EditorObject>*>(&child)) {
            box->setParent(this);
        } else if (auto* clip = dynamic_cast<Node<EditorClip>*>(&child)) {
            clip->setParent(this);
        }
    }
    void label(int frame, std::string name) { _labels[frame] = std::move(name); }

    int totalFrames() const override { return static_cast<int>(_frames.size()); }
    void gotoAndStop(int frame) override {
        // The inner max keeps the upper bound from falling below 1, which std::clamp requires.
        // Frame 12 of a ten-frame clip becomes 10; a clip without frames gets 1 and then throws at
        // the at() call below.
        _current = std::clamp(frame, 1, std::max(totalFrames(), 1));
        for (const Placed& p : _frames.at(_current - 1)) {
            if (auto* box = dynamic_cast<Node<EditorObject>*>(p.child)) {
                box->transform = p.matrix;
            } else if (auto* clip = dynamic_cast<Node<EditorClip>*>(p.child)) {
                clip->transform = p.matrix;
            }
        }
        ++gotos;
    }
    int currentFrame() const override { return _current; }
    std::string currentLabel() const override {
        const auto it = _labels.find(_current);
        return it == _labels.end() ? "" : it->second;
    }
    std::size_t numChildren() const override { return _frames.at(_current - 1).size(); }
    EditorObject& childAt(std::size_t i) override { return *_frames.at(_current - 1).at(i).child; }

    Rectangle bounds() const override {
        Rectangle all;
        for (const Placed& p : _frames.at(_current - 1)) {
            const Rectangle r = p.child->bounds();
            // An empty child is left out, so its position cannot stretch the union.
            if (r.isEmpty()) {
                continue;
            }
            const Matrix m = p.child->matrix();
            // All four corners are mapped because a turn can make any of them the extreme one: a
            // 10 by 4 box turned a quarter measures 4 by 10.
            double l = INFINITY, t = INFINITY, rr = -INFINITY, b = -INFINITY;
            for (const platform::Point c : {platform::Point{r.x, r.y},
                                            {r.right(), r.y},
                                            {r.x, r.bottom()},
                                            {r.right(), r.bottom()}}) {
                const auto q = m.transformPoint(c);
                l = std::min(l, q.x);
                t = std::min(t, q.y);
                rr = std::max(rr, q.x);
                b = std::max(b, q.y);
            }
            all = all.united({l, t, rr - l, b - t});
        }
        return all;
    }
    void draw(platform::image::RgbaImage& target, const Matrix& m,
              const ColorTransform& c) const override {
        // Children are drawn in the order they were placed, with their own matrix and colour
        // combined with those handed down, so nested clips pass the whole chain to the boxes.
        for (const Placed& p : _frames.at(_current - 1)) {
            Matrix child = p.child->matrix();
            child.concat(m);
            ColorTransform colour = p.child->colorTransform();
            colour.concat(c);
            p.child->draw(target, child, colour);
        }
    }

    int gotos = 0;

private:
    std::vector<std::vector<Placed>> _frames;
    std::map<int, std::string> _labels;
    // A new clip already reads frame 1, but its children get that frame's matrices only from a
    // gotoAndStop(1).
    int _current = 1;
};

} // namespace fakeeditor
