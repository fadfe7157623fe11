/*
 * Plays one instance of a clip symbol. gotoAndStop finds the keyframe in force on each layer, gets
 * the object of each placement from childFor and has place set its matrix, colour and filters,
 * blended towards the next keyframe in a tween. Objects stay in _children for the clip's life,
 * while _current lists those on the present frame, back to front; bounds, paint and childAt read
 * only _current.
 */
#include "TimelineClip.h"

#include "SymbolLibrary.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tools::kine {

namespace {

using Identity = std::tuple<std::size_t, std::string, std::string, int>;

// Gives each placement the key that finds its object again on other frames. Two unnamed stars and
// a named one get the numbers 0, 1 and 0. The result keeps the order of the placements, which
// gotoAndStop relies on to get from a match back to its placement.
std::vector<Identity> identities(std::size_t layer, const Keyframe& key) {
    std::vector<Identity> ids;
    std::map<std::string, int> unnamed;
    for (const Placement& p : key.placements) {
        ids.emplace_back(layer, p.name, p.symbol, p.name.empty() ? unnamed[p.symbol]++ : 0);
    }
    return ids;
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

double eased(double t, double ease) {
    if (ease > 0) {
        return lerp(t, 1 - (1 - t) * (1 - t), ease);
    }
    if (ease < 0) {
        return lerp(t, t * t, -ease);
    }
    return t;
}

platform::Matrix matrixOf(double x, double y, double sx, double sy, double degrees) {
    const double r = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(r), s = std::sin(r);
    return {sx * c, sx * s, -sy * s, sy * c, x, y};
}

platform::Rectangle transformed(const platform::Rectangle& r, const platform::Matrix& m) {
    if (r.isEmpty()) {
        return {};
    }
    // A turned box needs all four corners: a 10 by 10 square at 45 degrees spans about 14.14.
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const platform::Point corner : {platform::Point{r.x, r.y},
                                         {r.right(), r.y},
                                         {r.x, r.bottom()},
                                         {r.right(), r.bottom()}}) {
        const platform::Point p = m.transformPoint(corner);
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

} // namespace

TimelineClip::TimelineClip(std::string name, const framework::kine::EditorClip* parent,
                           const ClipSymbol& symbol, const SymbolLibrary& library)
    : EditorNode(std::move(name), parent), _symbol(symbol), _library(library) {
    gotoAndStop(1);
}

void TimelineClip::gotoAndStop(int frame) {
    // std::clamp needs its upper bound at or above the lower one, hence the max for a symbol with
    // no frames.
    _frame = std::clamp(frame, 1, std::max(_symbol.totalFrames, 1));
    _current.clear();
    for (std::size_t l = 0; l < _symbol.layers.size(); ++l) {
        const auto& keys = _symbol.layers[l].keys;
        // Needs the keys in rising frame order. With keys at 1, 10 and 20, frame 10 finds 20 as
        // the next key and 10 as the one in force. A frame before the first key leaves the layer
        // empty.
        const auto after = std::upper_bound(keys.begin(), keys.end(), _frame,
                                            [](int f, const Keyframe& k) { return f < k.frame; });
        if (after == keys.begin()) {
            continue;
        }
        const Keyframe& key = *std::prev(after);
        const Keyframe* next = after != keys.end() ? &*after : nullptr;
        // From key 1 to key 11, frame 6 gives 0.5 before easing. The fraction stays below 1,
        // because on the next key's frame that key is itself in force.
        const double t = key.tween && next ? eased(static_cast<double>(_frame - key.frame) /
                                                       static_cast<double>(next->frame - key.frame),
                                                   key.ease)
                                           : 0.0;
        const auto ids = identities(l, key);
        const auto nextIds = next ? identities(l, *next) : std::vector<Identity>{};
        for (std::size_t i = 0; i < key.placements.size(); ++i) {
            // A placement without a partner on the next keyframe holds still through the tween.
            const Placement* to = nullptr;
            if (key.tween && next) {
                const auto match = std::find(nextIds.begin(), nextIds.end(), ids[i]);
                if (match != nextIds.end()) {
                    to = &next->placements[static_cast<std::size_t>(match - nextIds.begin())];
                }
            }
            Paintable& child = childFor(ids[i], key.placements[i]);
            place(child, key.placements[i], to, t);
            _current.push_back(&child);
        }
    }
}

Paintable& TimelineClip::childFor(const Identity& identity, const Placement& placement) {
    auto& slot = _children[identity];
    // The slot is null until its object is made, so an object and its generated name last however
    // the frames are visited. Generated names count up in the order of making, not by position.
    if (!slot) {
        std::string name = placement.name;
        if (name.empty()) {
            name = "instance" + std::to_string(++_unnamedCount);
        }
        slot = _library.make(placement.symbol, std::move(name), this);
    }
    return *slot;
}

void TimelineClip::place(Paintable& child, const Placement& from, const Placement* to, double t) {
    // Without a partner both ends are the same, so t has no effect. Angles blend as plain numbers:
    // 350 to 10 passes through 180.
    const Placement& b = to ? *to : from;
    const platform::Matrix matrix =
        matrixOf(lerp(from.x, b.x, t), lerp(from.y, b.y, t), lerp(from.scaleX, b.scaleX, t),
                 lerp(from.scaleY, b.scaleY, t), lerp(from.rotation, b.rotation, t));
    framework::kine::ColorTransform color = from.color;
    const auto& c = b.color;
    color.redMultiplier = lerp(color.redMultiplier, c.redMultiplier, t);
    color.greenMultiplier = lerp(color.greenMultiplier, c.greenMultiplier, t);
    color.blueMultiplier = lerp(color.blueMultiplier, c.blueMultiplier, t);
    color.alphaMultiplier = lerp(color.alphaMultiplier, c.alphaMultiplier, t);
    color.redOffset = lerp(color.redOffset, c.redOffset, t);
    color.greenOffset = lerp(color.greenOffset, c.greenOffset, t);
    color.blueOffset = lerp(color.blueOffset, c.blueOffset, t);
    color.alphaOffset = lerp(color.alphaOffset, c.alphaOffset, t);
    // Filters come from the earlier keyframe and are not blended.
    child.place(matrix, color, from.filters);
}

std::string TimelineClip::currentLabel() const {
    const auto it = _symbol.labels.find(_frame);
    return it == _symbol.labels.end() ? std::string{} : it->second;
}

framework::kine::EditorObject& TimelineClip::childAt(std::size_t index) {
    return _current.at(index)->object();
}

platform::Rectangle TimelineClip::bounds() const {
    platform::Rectangle all;
    for (const Paintable* child : _current) {
        const auto& object = child->object();
        // A child's bounds are in its own coordinates; its matrix brings them into the clip's.
        all = all.united(transformed(object.bounds(), object.matrix()));
    }
    return all;
}

void TimelineClip::paint(cairo_t* cr) const {
    for (const Paintable* child : _current) {
        child->paintAsChild(cr);
    }
}

} // namespace tools::kine
