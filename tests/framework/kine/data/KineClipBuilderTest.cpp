/*
 * Describes small symbol trees with KineSymbol, builds them into clips and checks the resulting
 * ids, frame slots, labels and layers. Frames count from 1 and slot 0 stays empty, so a timeline
 * of n frames has n + 1 slots. Children are numbered before their parents, which puts the root
 * last in both libraries.
 */
#include "framework/kine/data/KineClipBuilder.h"

#include "framework/kine/data/KineClipStats.h"
#include "framework/kine/data/KineClipValidator.h"

#include <gtest/gtest.h>

using namespace framework::kine;

namespace {

/// root (3 frames) with "leader" (a 2-frame symbol holding image 1 as "inner"
/// and an unnamed image 2) on frames 1-2, image 0 as "bg" on every frame.
KineClip leaderClip() {
    auto leader = std::make_shared<KineSymbol>(2);
    leader->image({1, 2}, "inner", 1).image(2, "", 2);
    KineSymbol root(3);
    // The last two matrix values are the offset (5, 6) and the final pair is the pivot (2, 3).
    root.image({1, 3}, "bg", 0, platform::Matrix{1, 0, 0, 1, 5, 6}, {2, 3});
    root.timeline({1, 2}, "leader", leader);
    // "start" is given twice, and the test below expects the first one, frame 1, to win.
    root.label("start", 1).label("end", 3).label("start", 2);
    return KineClipBuilder::build(root);
}

} // namespace

TEST(KineClipBuilder, NumbersPathsChildrenFirstAndPutsTheRootLast) {
    const KineClip clip = leaderClip();
    EXPECT_NO_THROW(KineClipValidator::validate(clip));
    // "bg" is finished first, then "leader.inner" inside "leader", then the root.
    EXPECT_EQ(clip.pathLibrary, (std::vector<std::string>{"bg", "leader.inner", "leader", ""}));
    ASSERT_EQ(clip.timelineLibrary.size(), 2u);
    EXPECT_EQ(clip.root.libraryID, 1);
    EXPECT_EQ(clip.root.pathID, 3);
    EXPECT_TRUE(clip.root.referencable);
    // Stays at -1 although the clip holds a non-referencable layer, the unnamed image 2.
    EXPECT_EQ(clip.maxNonRef, -1);

    const KineTimeline& root = clip.timelineLibrary[1];
    EXPECT_EQ(root.framesNum, 3);
    ASSERT_EQ(root.frames.size(), 4u);
    EXPECT_FALSE(root.frames[0]);
    EXPECT_EQ(root.frames[1]->layersNum, 2);
    EXPECT_EQ(root.frames[3]->layersNum, 1);
    const KineLayer& bg = root.frames[1]->layers[0];
    EXPECT_EQ(bg.type, KineLayer::TYPE_IMAGE);
    EXPECT_EQ(bg.pivotX, 2);
    EXPECT_EQ(bg.matrix.tx, 5);
    // The leader on frames 1 and 2 plays one shared record.
    EXPECT_EQ(root.frames[1]->layers[1].libraryID, 0);
    EXPECT_EQ(root.frames[2]->layers[1].libraryID, 0);
    EXPECT_EQ(root.frameLabels.at("start"), 1);
    EXPECT_EQ(root.frameLabels.at("end"), 3);
    // Nested images count too: "bg" plus the two images on the leader's second frame make 3.
    EXPECT_EQ(root.maxImages, 3);
}

TEST(KineClipBuilder, GeneratedNamesAreNotReferencable) {
    const KineClip clip = leaderClip();
    const KineLayer& unnamed = clip.timelineLibrary[0].frames[2]->layers[1];
    EXPECT_FALSE(unnamed.referencable);
    EXPECT_EQ(unnamed.pathID, 0);
    // The ids are bg 0, leader.inner 1, leader 2 and root 3. The result is 2, so the root's own id
    // is left out.
    EXPECT_EQ(KineClipStats::getMaxPathID(clip), 2);
}

TEST(KineClipBuilder, PartialExportLeavesEmptySlotsAndDropsOuterLabels) {
    // The symbol is 10 frames long but exports only frames 3 to 5.
    KineSymbol root(10, 3, 5);
    root.image({3, 5}, "pic", 0).label("early", 2).label("mid", 4);
    const KineClip clip = KineClipBuilder::build(root);
    const KineTimeline& timeline = clip.timelineLibrary[0];
    EXPECT_EQ(timeline.framesNum, 10);
    ASSERT_EQ(timeline.frames.size(), 11u);
    for (int f = 0; f <= 10; ++f) {
        EXPECT_EQ(timeline.frames[f].has_value(), f >= 3 && f <= 5) << f;
    }
    // Frame 2 is a legal frame of the symbol, so label() accepts it, but it lies before the export
    // range and the build drops it.
    EXPECT_FALSE(timeline.frameLabels.contains("early"));
    EXPECT_EQ(timeline.frameLabels.at("mid"), 4);
}

TEST(KineClipBuilder, SymbolSwitchUnderOnePathSharesTheId) {
    auto a = std::make_shared<KineSymbol>(1);
    auto b = std::make_shared<KineSymbol>(4);
    a->image(1, "x", 0);
    b->image(1, "x", 1);
    KineSymbol root(2);
    root.timeline(1, "slot", a).timeline(2, "slot", b);
    const KineClip clip = KineClipBuilder::build(root);
    const KineTimeline& top = clip.timelineLibrary.back();
    // The two frames play different timelines, yet the path "slot" keeps one id, so an id stands
    // for a place in the tree and not for the symbol shown there.
    EXPECT_NE(top.frames[1]->layers[0].libraryID, top.frames[2]->layers[0].libraryID);
    EXPECT_EQ(top.frames[1]->layers[0].pathID, top.frames[2]->layers[0].pathID);
}

TEST(KineClipBuilder, RejectsBadFrames) {
    // Two frames allow the numbers 1 and 2 only. Each bad call throws at once, before any build.
    KineSymbol s(2);
    EXPECT_THROW(s.image(3, "x", 0), std::invalid_argument);
    EXPECT_THROW(s.image({2, 1}, "x", 0), std::invalid_argument);
    EXPECT_THROW(s.label("l", 0), std::invalid_argument);
    EXPECT_THROW(s.timeline(1, "self", nullptr), std::invalid_argument);
}
