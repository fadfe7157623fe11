#pragma once

#include "ClipSymbol.h"
#include "EditorNode.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace tools::kine {

class SymbolLibrary;

/// A timeline clip instance: it makes its children from the symbol's
/// keyframes as it moves from frame to frame. An instance that continues on
/// a layer (same name, or same place among the unnamed instances of its
/// symbol, and same symbol) is the same child object on every frame.
class TimelineClip : public EditorNode<framework::kine::EditorClip> {
public:
    TimelineClip(std::string name, const framework::kine::EditorClip* parent,
                 const ClipSymbol& symbol, const SymbolLibrary& library);

    int totalFrames() const override { return _symbol.totalFrames; }
    void gotoAndStop(int frame) override;
    int currentFrame() const override { return _frame; }
    std::string currentLabel() const override;
    std::size_t numChildren() const override { return _current.size(); }
    framework::kine::EditorObject& childAt(std::size_t index) override;

    platform::Rectangle bounds() const override;
    void paint(cairo_t* cr) const override;

private:
    // Layer, instance name, symbol, and the place among the unnamed
    // instances of that symbol on the keyframe.
    using Identity = std::tuple<std::size_t, std::string, std::string, int>;

    Paintable& childFor(const Identity& identity, const Placement& placement);
    static void place(Paintable& child, const Placement& from, const Placement* to, double t);

    const ClipSymbol& _symbol;
    const SymbolLibrary& _library;
    int _frame = 0;
    int _unnamedCount = 0;
    std::map<Identity, std::unique_ptr<Paintable>> _children;
    std::vector<Paintable*> _current;
};

} // namespace tools::kine
