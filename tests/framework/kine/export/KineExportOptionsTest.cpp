/*
 * Checks how export options stored under dotted paths are read back for a path. Qualities multiply
 * along the path, the optimise flags are inherited from the deepest entry above, and break-apart,
 * ignore and start-frame entries hold for their exact path alone. The empty path is the root,
 * whose entries the constructor fills.
 */
#include "framework/kine/export/KineExportOptions.h"

#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

using framework::kine::KineExportOptions;

TEST(KineExportOptions, QualityIsTheProductAlongThePathWithWildcards) {
    KineExportOptions o;
    o.addQuality("a", 0.5);
    o.addQuality("a.b", 2);
    // 0.5 from "a" times 2 from "a.b" gives 1; "a.c" meets only the 0.5, and an unset path stays
    // at 1.
    EXPECT_DOUBLE_EQ(o.getQuality("a.b.c"), 1);
    EXPECT_DOUBLE_EQ(o.getQuality("a.c"), 0.5);
    EXPECT_DOUBLE_EQ(o.getQuality("x"), 1);

    KineExportOptions w;
    w.addQuality("a.*", 0.5);
    EXPECT_DOUBLE_EQ(w.getQuality("a.b"), 0.5);
    // The wildcard stands for one step of the path, so it counts once here and not again for "c".
    EXPECT_DOUBLE_EQ(w.getQuality("a.b.c"), 0.5);
    EXPECT_DOUBLE_EQ(w.getQuality("a"), 1);
    w.addQuality("a.b", 0.25);
    // An exact entry replaces the wildcard at its step; multiplying both would give 0.125.
    EXPECT_DOUBLE_EQ(w.getQuality("a.b"), 0.25);
    EXPECT_DOUBLE_EQ(w.getQuality("a.c"), 0.5);
}

TEST(KineExportOptions, DeepestSettingWinsAndExactOnesStayPut) {
    KineExportOptions o;
    // Without a value this stores false, while the unset default is true. The rotation flag below
    // works the other way round.
    o.addOptimiseScale("a");
    o.addOptimiseScale("a.b", true);
    EXPECT_TRUE(o.getOptimiseScale("a.b.c"));
    EXPECT_FALSE(o.getOptimiseScale("a.c"));
    EXPECT_TRUE(o.getOptimiseScale(""));
    o.addOptimiseRotation("r");
    EXPECT_TRUE(o.getOptimiseRotation("r.s"));
    EXPECT_FALSE(o.getOptimiseRotation(""));

    o.addBreakApart("a.b");
    EXPECT_TRUE(o.getBreakApart("a.b"));
    EXPECT_FALSE(o.getBreakApart("a.b.c"));
    EXPECT_TRUE(o.getBreakApart(""));
    o.addIgnore("a.b");
    EXPECT_TRUE(o.getIgnore("a.b"));
    EXPECT_FALSE(o.getIgnore("a.b.c")); // the exporter never walks into it
    o.addStartFrame("a", 3);
    EXPECT_EQ(o.getStartFrame("a"), 3);
    EXPECT_EQ(o.getStartFrame("a.b"), 1);
    EXPECT_EQ(o.getFrameShift("a"), 0);
    EXPECT_FALSE(o.getMaxSize("a").has_value());
}

TEST(KineExportOptions, EndFramesReadBackAsWholeFrames) {
    KineExportOptions o;
    o.addEndFrame("a", 7.9);
    o.addEndFrame("b", -4);
    o.addEndFrame("c", 1e300);
    // Fractions are cut off. Negative values and values too large for an int read as 0, the same
    // as an end frame that was never set.
    EXPECT_EQ(o.getEndFrame("a"), 7);
    EXPECT_EQ(o.getEndFrame("b"), 0);
    EXPECT_EQ(o.getEndFrame("c"), 0);
    EXPECT_EQ(o.getEndFrame(""), 0);
}

TEST(KineExportOptions, ConstructorSetsTheRootEntries) {
    const KineExportOptions o(2, 0.5, 3, 9, true, false, 1, true);
    EXPECT_DOUBLE_EQ(o.scale, 2);
    EXPECT_EQ(o.pngEdge, 1);
    EXPECT_DOUBLE_EQ(o.getQuality("x.y"), 0.5);
    EXPECT_EQ(o.getStartFrame(""), 3);
    EXPECT_EQ(o.getEndFrame(""), 9);
    EXPECT_TRUE(o.getFlattenLayers("x"));
    EXPECT_FALSE(o.getOptimiseScale("x"));
    EXPECT_TRUE(o.getOptimiseRotation("x"));
    // No depth limit was given, so the largest 32-bit int comes back, which in practice limits
    // nothing.
    EXPECT_EQ(o.getDepthLimit("x"), 2147483647);
}

TEST(KineExportOptions, QualitiesThatDrawNothingOrMirrorAreRefused) {
    // NaN is listed because it compares false with everything, so a plain "not above 0" test
    // written as a <= comparison would let it through.
    for (const double bad : {0.0, -0.25, -2.0, double{NAN}, double{INFINITY}}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(KineExportOptions(1, bad), std::invalid_argument);
        KineExportOptions o;
        try {
            o.addQuality("logo.flag", bad);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("'logo.flag'"), std::string::npos) << e.what();
        }
        EXPECT_DOUBLE_EQ(o.getQuality("logo.flag"), 1) << "the refused entry is not kept";
    }
}

} // namespace
