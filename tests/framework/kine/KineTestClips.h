#pragma once

#include "framework/kine/data/KineClipBuilder.h"

#include <memory>

namespace kinetest {

/// A page-like clip for control tests. Root, 4 frames, labels "intro" 1,
/// "twice" 2 and 3, "end" 4:
///   "bg"       image 0 on every frame
///   "leader"   frames 1-2: a 20-frame timeline (label "walk" 5) holding image 1
///              as "inner" on every frame and image 2 as "hat" on frame 2;
///              frame 3: image 4 under the same name
///   "extra"    frame 2 only: a 3-frame timeline holding image 3 as "dot"
///   "moves"    every frame: a number clip (frame k shows k digit places)
///   "still"    every frame: a 1-frame timeline holding image 7
///   an unnamed 2-frame timeline holding image 6 as "x" (not addressable)
inline framework::kine::KineClipPtr pageClip() {
    using framework::kine::KineSymbol;
    auto leader = std::make_shared<KineSymbol>(20);
    leader->image({1, 20}, "inner", 1).image(2, "hat", 2).label("walk", 5);
    auto extra = std::make_shared<KineSymbol>(3);
    extra->image({1, 3}, "dot", 3);
    auto digit = std::make_shared<KineSymbol>(10);
    for (int f = 1; f <= 10; ++f) {
        digit->image(f, "", 10 + f - 1);
    }
    auto number = std::make_shared<KineSymbol>(4);
    const char* places[] = {"units", "tens", "hundreds", "thousands"};
    for (int place = 0; place < 4; ++place) {
        number->timeline({place + 1, 4}, places[place], digit);
    }
    auto still = std::make_shared<KineSymbol>(1);
    still->image(1, "pic", 7);
    auto unnamed = std::make_shared<KineSymbol>(2);
    unnamed->image({1, 2}, "x", 6);

    KineSymbol root(4);
    root.image({1, 4}, "bg", 0)
        .timeline({1, 2}, "leader", leader)
        .image(3, "leader", 4)
        .timeline(2, "extra", extra)
        .timeline({1, 4}, "moves", number)
        .timeline({1, 4}, "still", still)
        .timeline({1, 4}, "", unnamed)
        .label("intro", 1)
        .label("twice", 2)
        .label("twice", 3)
        .label("end", 4);
    return std::make_shared<framework::kine::KineClip>(
        framework::kine::KineClipBuilder::build(root));
}

} // namespace kinetest
