/*
 * Starts from clips that pass validation, breaks one rule at a time and expects a KineFormatError
 * that names the broken rule. Further tests push against the two size limits, nesting depth and
 * the number of layers a clip unfolds into, from just within to just beyond. The last one checks
 * that reading a file applies the unfolding limit as well.
 */
#include "framework/kine/data/KineClipValidator.h"

#include "framework/kine/data/KineClipBuilder.h"
#include "framework/kine/data/KineFormatError.h"
#include "framework/kine/data/KineFormatter.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

using namespace framework::kine;

namespace {

// Timeline 0 is the child and timeline 1 the root. The path ids are child.pic 0, child 1 and root
// 2, so 3 is the first id out of range. The unnamed image on the child's frame 2 is
// non-referencable, and the cases below use it for that kind of id.
KineClip sample() {
    auto child = std::make_shared<KineSymbol>(2);
    child->image(1, "pic", 0).image(2, "", 1);
    KineSymbol root(2);
    root.timeline({1, 2}, "child", child).label("two", 2);
    return KineClipBuilder::build(root);
}

// Returns a reference into the clip, so a case can damage the layer in place. It is the root's
// layer that plays timeline 0.
KineLayer& childLayer(KineClip& clip) {
    return clip.timelineLibrary[1].frames[1]->layers[0];
}
KineLayer& imageLayer(KineClip& clip) {
    return clip.timelineLibrary[0].frames[1]->layers[0];
}

// One way to spoil a valid clip, with a piece of text that the resulting error must contain.
struct Damage {
    const char* name;
    std::function<void(KineClip&)> apply;
    const char* message;
};

} // namespace

TEST(KineClipValidator, AcceptsABuiltClip) {
    EXPECT_NO_THROW(KineClipValidator::validate(sample()));
}

TEST(KineClipValidator, RefusesEachDamageWithAMessageNamingIt) {
    // The numbers fit the layout of sample(). Label "two" moves to frame 3 of a 2-frame root, for
    // example, and timeline id 1 makes the root play itself.
    const std::vector<Damage> cases = {
        {"no timelines", [](KineClip& c) { c.timelineLibrary.clear(); }, "no timelines"},
        {"root type", [](KineClip& c) { c.root.type = 1; }, "root layer has type 1"},
        {"root not last", [](KineClip& c) { c.root.libraryID = 0; }, "not the last one"},
        {"root path", [](KineClip& c) { c.root.pathID = 9; }, "root path id 9"},
        {"slot count", [](KineClip& c) { c.timelineLibrary[0].framesNum = 5; }, "frame slots"},
        {"negative frames", [](KineClip& c) { c.timelineLibrary[0].framesNum = -1; },
         "negative frame count"},
        {"slot 0", [](KineClip& c) { c.timelineLibrary[0].frames[0] = KineFrame{}; }, "slot 0"},
        {"label", [](KineClip& c) { c.timelineLibrary[1].frameLabels["two"] = 3; },
         "label \"two\" on frame 3"},
        {"layer count", [](KineClip& c) { c.timelineLibrary[1].frames[1]->layersNum = 2; },
         "layers but a count of 2"},
        {"timeline id", [](KineClip& c) { childLayer(c).libraryID = 1; }, "plays timeline 1"},
        {"negative timeline id", [](KineClip& c) { childLayer(c).libraryID = -1; },
         "plays timeline -1"},
        {"path id", [](KineClip& c) { childLayer(c).pathID = 3; }, "path id 3 outside"},
        {"root's path id", [](KineClip& c) { imageLayer(c).pathID = c.root.pathID; },
         "uses the root's path id"},
        {"image number", [](KineClip& c) { imageLayer(c).libraryID = -4; }, "image number -4"},
        {"non-ref id", [](KineClip& c) { c.timelineLibrary[0].frames[2]->layers[0].pathID = -2; },
         "non-referencable path id -2"},
        {"non-ref beyond bound",
         [](KineClip& c) {
             // With the bound at 0, id 1 is the first one beyond it. The "huge id" case leaves the
             // bound at -1 and expects a different message.
             c.maxNonRef = 0;
             c.timelineLibrary[0].frames[2]->layers[0].pathID = 1;
         },
         "non-referencable path id 1"},
        {"huge bound", [](KineClip& c) { c.maxNonRef = 1 << 30; }, "maxNonRef"},
        {"infinite scale", [](KineClip& c) { imageLayer(c).matrix.a = INFINITY; },
         "not a finite number"},
        {"not-a-number move", [](KineClip& c) { childLayer(c).matrix.ty = NAN; },
         "not a finite number"},
        {"infinite pivot", [](KineClip& c) { imageLayer(c).pivotY = -INFINITY; },
         "not a finite number"},
        {"huge id", [](KineClip& c) { c.timelineLibrary[0].frames[2]->layers[0].pathID = 1 << 30; },
         "beyond the"},
    };
    for (const Damage& damage : cases) {
        // Each case gets a fresh clip, so one damage can't hide the next.
        KineClip clip = sample();
        damage.apply(clip);
        try {
            KineClipValidator::validate(clip);
            // ADD_FAILURE records the failure without throwing, so the loop goes on to the
            // remaining cases. An exception of another type isn't caught here and fails the whole
            // test.
            ADD_FAILURE() << damage.name << " was accepted";
        } catch (const KineFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(damage.message), std::string::npos)
                << damage.name << ": " << e.what();
        }
    }
}

TEST(KineClipValidator, RefusesNestingDeeperThanTheLimit) {
    auto symbol = std::make_shared<KineSymbol>(1);
    // Starting from one symbol, the loop wraps it MAX_DEPTH - 1 times, which gives exactly
    // MAX_DEPTH nested timelines, the deepest clip allowed.
    for (int depth = 1; depth < KineClipValidator::MAX_DEPTH; ++depth) {
        auto parent = std::make_shared<KineSymbol>(1);
        parent->timeline(1, "c", symbol);
        symbol = parent;
    }
    KineClip clip = KineClipBuilder::build(*symbol);
    EXPECT_NO_THROW(KineClipValidator::validate(clip));
    // One more level, made by hand, since the builder refuses it too.
    KineTimeline top;
    top.framesNum = 1;
    top.frames.resize(2);
    top.frames[1] = KineFrame{
        {KineLayer{KineLayer::TYPE_TIMELINE, clip.root.libraryID, 0, true, {}, 0, 0, 1}}, 1};
    clip.timelineLibrary.push_back(top);
    // The root has to play the last timeline. Without this step the clip would be refused for that
    // reason and the depth would go untested.
    clip.root.libraryID += 1;
    EXPECT_THROW(KineClipValidator::validate(clip), KineFormatError);
}

namespace {

/// Timeline 0 shows one image; each timeline after it holds two layers that
/// both play the timeline before, so the tree doubles at every level while
/// the file stays small.
KineClip doublingClip(int levels) {
    KineClip clip;
    // The only path is the root's, with id 0. The layers below share that id and still pass
    // because they are non-referencable.
    clip.pathLibrary = {""};
    const auto timelineOf = [](std::vector<KineLayer> layers) {
        KineTimeline timeline;
        timeline.framesNum = 1;
        timeline.frames.resize(2);
        // The count is taken before the vector is moved into the frame, since the moved-from
        // vector would report 0.
        const auto count = static_cast<std::int32_t>(layers.size());
        timeline.frames[1] = KineFrame{std::move(layers), count};
        return timeline;
    };
    clip.timelineLibrary.push_back(
        timelineOf({KineLayer{KineLayer::TYPE_IMAGE, 0, 0, false, {}, 0, 0, 1}}));
    // Each level adds two layers and twice what lies below it, so the totals run 1, 4, 10, 22 and
    // so on.
    for (int level = 1; level <= levels; ++level) {
        const KineLayer child{KineLayer::TYPE_TIMELINE, level - 1, 0, false, {}, 0, 0, 1};
        clip.timelineLibrary.push_back(timelineOf({child, child}));
    }
    // There are levels + 1 timelines, so index `levels` is the last one, as the root requires.
    clip.root = KineLayer{KineLayer::TYPE_TIMELINE, levels, 0, true, {}, 0, 0, 1};
    return clip;
}

} // namespace

TEST(KineClipValidator, RefusesAClipThatUnfoldsBeyondTheLimit) {
    // Level k unfolds into 3 * 2^k - 2 layers: 98302 at 15, 196606 at 16.
    EXPECT_NO_THROW(KineClipValidator::validate(doublingClip(15)));
    // All three sizes must fail at timeline 16, the first one over the limit, so the count stops
    // there. At 100 levels a full total would be far too large for a 64-bit integer.
    for (const int levels : {16, 40, 100}) {
        try {
            KineClipValidator::validate(doublingClip(levels));
            ADD_FAILURE() << levels << " levels were accepted";
        } catch (const KineFormatError& e) {
            EXPECT_NE(std::string(e.what()).find("timeline 16 unfolds into more than 100000"),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST(KineClipValidator, ADoublingFileOfAFewHundredBytesIsRefusedOnRead) {
    // getAmfFile writes this clip without complaint, so the refusal has to come from readClip.
    const auto file = KineFormatter::getAmfFile(doublingClip(40));
    EXPECT_LT(file->length(), 1000u);
    try {
        KineFormatter::readClip(*file);
        ADD_FAILURE() << "the doubling file was read";
    } catch (const KineFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("unfolds into more than"), std::string::npos)
            << e.what();
    }
}
