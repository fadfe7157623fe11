/*
 * Exports small fake display trees and checks the resulting pictures, layers, timelines and path
 * numbers. A test typically places boxes in clips, sets options by path, exports, and then maps a
 * layer's picture back into layer units to compare it with the box it came from. Pictures go into
 * a library vector that the caller owns and that grows from one export to the next, while
 * timelines and paths belong to the returned clip. The last tests call the drawing, numbering and
 * scaling steps directly.
 */
#include "framework/kine/export/KineExporter.h"

#include "FakeEditor.h"
#include "framework/kine/export/ExportBitmaps.h"
#include "framework/maths/MatrixUtils.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace fakeeditor;
using framework::MatrixUtils;
using framework::kine::ExportBitmaps;
using framework::kine::KineClip;
using framework::kine::KineExporter;
using framework::kine::KineExportError;
using framework::kine::KineExportOptions;
using framework::kine::KineImage;
using framework::kine::KineLayer;

Matrix scaled(double s, double tx = 0, double ty = 0) {
    return {s, 0, 0, s, tx, ty};
}

// Timelines are numbered as their clips finish, children before parents, so index 0 is the
// innermost first one. Frames count from 1 and slot 0 is a spare. A frame slot can be empty, and
// the arrow does not check for that, so ask only for frames that were exported.
const KineLayer& layerAt(const KineClip& clip, int timeline, int frame, int layer) {
    return clip.timelineLibrary.at(timeline).frames.at(frame)->layers.at(layer);
}

// The part of an image layer's space (its matrix unturned) that its picture
// covers, `inset` pixels left out on each side: what the player shows of it.
Rectangle coveredBy(const KineLayer& layer, const KineImage& image, int inset) {
    const double acrossPerPixel = MatrixUtils::getScaleX(layer.matrix);
    const double downPerPixel = MatrixUtils::getScaleY(layer.matrix);
    // The pivot is the picture pixel that lies on the layer's origin. With pivot 4, inset 4 and
    // 1/6 unit per pixel, a picture 128 pixels wide starts at 0 and covers (128 - 8) / 6 = 20
    // units.
    const double left = (inset - layer.pivotX) * acrossPerPixel;
    const double top = (inset - layer.pivotY) * downPerPixel;
    return {left, top, (image.image.width - 2 * inset) * acrossPerPixel,
            (image.image.height - 2 * inset) * downPerPixel};
}

// The same across alone, edges left out.
std::pair<double, double> coveredAcross(const KineLayer& layer, const KineImage& image, int edge) {
    const Rectangle covered = coveredBy(layer, image, edge);
    return {covered.x, covered.right()};
}

// GoogleTest builds a new fixture for each test, so root and the picture library start empty.
// Inside one test the library keeps growing over repeated runs.
class Exporter : public ::testing::Test {
protected:
    Clip root{"root", 1};
    std::vector<KineImage> images;

    KineClip run(const KineExportOptions& options = KineExportOptions()) {
        auto clip = KineExporter::exportMovieClip(&root, images, &options);
        EXPECT_TRUE(clip.has_value());
        // A failed export is recorded by the EXPECT above and an empty clip returned, so the
        // optional is never read without a value; the at() calls in the tests then throw instead
        // of reading past the end.
        return clip ? *clip : KineClip{};
    }
};

TEST_F(Exporter, EqualPicturesMergeOnlyWhenPlacementAndQualityAgree) {
    Box a("a", {0, 0, 10, 10}), b("b", {0, 0, 10, 10});
    Box shifted("shifted", {-5, -5, 10, 10}); // same pixels, another registration
    Box fine("fine", {0, 0, 10, 10});
    root.place(1, a);
    root.place(1, b, scaled(1, 30));
    root.place(1, shifted, scaled(1, 60));
    root.place(1, fine, scaled(1, 90));
    KineExportOptions options;
    options.addQuality("fine", 2);
    const KineClip clip = run(options);
    // a and b share one picture. The shifted box has the same pixels but another origin, and the
    // fine one has twice the pixels per unit, so both need an entry of their own.
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(layerAt(clip, 0, 1, 0).libraryID, layerAt(clip, 0, 1, 1).libraryID);
    EXPECT_NE(layerAt(clip, 0, 1, 2).libraryID, layerAt(clip, 0, 1, 0).libraryID);
    EXPECT_NE(layerAt(clip, 0, 1, 3).libraryID, layerAt(clip, 0, 1, 0).libraryID);
    // Each layer puts its own origin on the right pixel.
    EXPECT_DOUBLE_EQ(layerAt(clip, 0, 1, 0).pivotX, 4);
    // The box's origin lies 5 units right of its left side, and the picture adds a clear edge of 4
    // pixels in front of that.
    EXPECT_DOUBLE_EQ(layerAt(clip, 0, 1, 2).pivotX, 5 + 4);
}

TEST_F(Exporter, PictureUsedLargerIsDrawnOnceAtTheLargestScale) {
    Clip big("big", 1), small("small", 1);
    Box pic("pic", {0, 0, 20, 10});
    // The same box object sits in both clips, so the exporter meets one picture at two sizes, 3
    // and 1.
    big.place(1, pic);
    small.place(1, pic);
    root.place(1, big, scaled(3));
    root.place(1, small, scaled(1));
    KineExportOptions options(1, 2); // quality 2
    // Breaking the one-frame clips apart keeps them as timelines of their own, so the box gets a
    // layer in each of them and those layers can be compared.
    options.addBreakApart("big");
    options.addBreakApart("small");
    const KineClip clip = run(options);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_DOUBLE_EQ(images[0].maxScaleX, 3);
    // 20 units at quality 2 and scale 3 make 120 pixels, plus an edge of 4 on both sides, 128 in
    // all.
    EXPECT_EQ(images[0].image.width, 20 * 2 * 3 + 8);
    for (int timeline = 0; timeline < 2; ++timeline) {
        const KineLayer& layer = layerAt(clip, timeline, 1, 0);
        // Both layers shrink the shared picture by quality times largest scale, 2 * 3 = 6. The
        // difference between 3 and 1 stays in the matrices of the two clips, so it must not show
        // up here.
        EXPECT_DOUBLE_EQ(MatrixUtils::getScaleX(layer.matrix), 1.0 / 6);
        EXPECT_DOUBLE_EQ(MatrixUtils::getScaleY(layer.matrix), 1.0 / 6);
    }
}

// One use of the picture counts towards its largest scale and the other has that optimisation off.
// Both orders are run because the picture's scale can be fixed by the first use or raised by the
// second, and either way both layers must end at the box's own extent.
TEST_F(Exporter, APictureSharedWithAndWithoutScaleOptimisationKeepsItsSize) {
    for (const bool optimisedFirst : {true, false}) {
        SCOPED_TRACE(optimisedFirst);
        Clip top("top", 1), big("big", 1), small("small", 1);
        Box pic("pic", {-5, -2, 20, 10});
        big.place(1, pic);
        small.place(1, pic);
        top.place(1, optimisedFirst ? big : small, scaled(optimisedFirst ? 3 : 1));
        top.place(1, optimisedFirst ? small : big, scaled(optimisedFirst ? 1 : 3));
        KineExportOptions options;
        options.addBreakApart("big");
        options.addBreakApart("small");
        // Leaving out the value turns the optimisation off for "small"; "big" keeps the default,
        // which is on.
        options.addOptimiseScale("small");
        std::vector<KineImage> library;
        const auto clip = KineExporter::exportMovieClip(&top, library, &options);
        ASSERT_TRUE(clip);
        for (int timeline = 0; timeline < 2; ++timeline) {
            const KineLayer& layer = clip->timelineLibrary.at(timeline).frames.at(1)->layers.at(0);
            const auto [left, right] = coveredAcross(layer, library.at(layer.libraryID), 4);
            // The box starts at -5 and is 20 wide, so it ends at 15, whatever number of pixels it
            // was drawn with.
            EXPECT_NEAR(left, -5, 1e-9) << "timeline " << timeline;
            EXPECT_NEAR(right, 15, 1e-9) << "timeline " << timeline;
        }
    }
}

TEST_F(Exporter, OversizedPicturesStillFitATextureOfTheAtlas) {
    struct Case {
        double width;
        double useScale;
        bool optimise;
        double blur;
    };
    // Before any blur room the cases ask for 2200 pixels (2000 * 1.1) or 3000 (1000 * 3 or 3000 *
    // 1). They reach that size through the use scale or through the box itself, since the size
    // limit has to hold on both ways.
    for (const Case c :
         {Case{1000, 3, true, 0}, Case{3000, 1, true, 0}, Case{3000, 1, false, 0},
          Case{1000, 3, true, 40}, Case{2000, 1.1, true, 60}, Case{3000, 1, false, 40}}) {
        SCOPED_TRACE(testing::Message() << c.width << " blur " << c.blur);
        Clip holder("holder", 1);
        Box pic("pic", {0, 0, c.width, 10});
        if (c.blur > 0) {
            pic.filterList.push_back({EditorFilter::Kind::Blur, c.blur, c.blur});
        }
        holder.place(1, pic);
        Clip top("top", 1);
        top.place(1, holder, scaled(c.useScale));
        std::vector<KineImage> library;
        KineExportOptions options;
        options.addBreakApart("holder");
        if (!c.optimise) {
            // Set at the root, the value is inherited by the whole tree.
            options.addOptimiseScale("");
        }
        const auto clip = KineExporter::exportMovieClip(&top, library, &options);
        ASSERT_TRUE(clip && library.size() == 1);
        EXPECT_LE(library[0].image.width, KineExporter::maxTextureSide);
        EXPECT_LE(library[0].image.height, KineExporter::maxTextureSide);
        // The layer still covers the picture's full size, blur room included.
        const KineLayer& layer = clip->timelineLibrary.at(0).frames.at(1)->layers.at(0);
        const auto [left, right] = coveredAcross(layer, library[0], 4);
        // The difference allowed is 0.2 percent of the box's width, 6 units for 3000, as the
        // picture is stored with fewer pixels than its full size asks for.
        EXPECT_NEAR(right - left, library[0].bounds.width, c.width * 0.002);
        // The blur room lies left of the box's own start at 0, so with a blur of 40 the layer must
        // reach at least to -39.96.
        EXPECT_LE(left, -c.blur * 0.999);
    }
}

TEST_F(Exporter, ZeroScaleGivesNoNotANumber) {
    Clip holder("holder", 1);
    Box pic("pic", {0, 0, 10, 10});
    // The scale is zero both here and on the holder below. Layer matrices are divided by scales,
    // and a division by zero would put infinities or NaN into the exported numbers.
    holder.place(1, pic, Matrix{0, 0, 0, 0, 5, 5});
    root.place(1, holder, Matrix{0, 0, 0, 0, 0, 0});
    KineExportOptions options;
    options.addBreakApart("holder");
    const KineClip clip = run(options);
    for (const auto& timeline : clip.timelineLibrary) {
        for (const auto& frame : timeline.frames) {
            // Slot 0 and frames that were not exported hold no value, so they count as having no
            // layers. The conditional yields a temporary vector, which the range-for keeps alive
            // for the loop.
            for (const KineLayer& l : frame ? frame->layers : std::vector<KineLayer>{}) {
                for (double v : {l.matrix.a, l.matrix.b, l.matrix.c, l.matrix.d, l.matrix.tx,
                                 l.matrix.ty, l.pivotX, l.pivotY}) {
                    EXPECT_TRUE(std::isfinite(v));
                }
            }
        }
    }
}

TEST_F(Exporter, FrameShiftsRotateFramesInsideTheList) {
    struct Case {
        int shift;
        std::vector<int> order; // the source frame now in slots 1 to 4
    };
    // A shift of 1 moves frame 1 to slot 2 and wraps frame 4 round to slot 1. Larger shifts wrap
    // by the four frames: 5 acts like 1, and -9 like -1.
    for (const Case& c : {Case{1, {4, 1, 2, 3}}, Case{-1, {2, 3, 4, 1}}, Case{5, {4, 1, 2, 3}},
                          Case{-9, {2, 3, 4, 1}}}) {
        SCOPED_TRACE(c.shift);
        Clip clip("anim", 4);
        std::vector<std::unique_ptr<Box>> boxes;
        for (int f = 1; f <= 4; ++f) {
            // The width 1 + f marks the frame a box came from. The clip stores addresses, so the
            // boxes live on the heap, where they stay put while the vector grows.
            boxes.push_back(std::make_unique<Box>("b", Rectangle{0, 0, 1.0 + f, 1}));
            clip.place(f, *boxes.back());
        }
        clip.label(2, "two");
        KineExportOptions options;
        options.addFrameShift("", c.shift);
        std::vector<KineImage> library;
        const auto out = KineExporter::exportMovieClip(&clip, library, &options);
        ASSERT_TRUE(out);
        const auto& timeline = out->timelineLibrary.back();
        ASSERT_EQ(timeline.frames.size(), 5u);
        for (int slot = 1; slot <= 4; ++slot) {
            ASSERT_TRUE(timeline.frames[slot]) << slot;
            const int image = timeline.frames[slot]->layers.at(0).libraryID;
            EXPECT_EQ(library.at(image).bounds.width, 1.0 + c.order[slot - 1]) << slot;
        }
        // Labels do not move with the pictures: "two" still names slot 2, which after a shift of 1
        // shows source frame 1.
        EXPECT_EQ(timeline.frameLabels.at("two"), 2);
    }
}

TEST_F(Exporter, FrameRangesStayInsideTheTimeline) {
    struct Case {
        int start;
        double end;
        int first, last;
    };
    // A start below 1 becomes 1, an end past the timeline becomes the last frame, and an end of 0
    // means no end was set. A start of 12 in ten frames is pulled back to 10, which leaves one
    // frame.
    for (const Case& c :
         {Case{3, 5, 3, 5}, Case{0, 99, 1, 10}, Case{8, 0, 8, 10}, Case{12, 0, 10, 10}}) {
        SCOPED_TRACE(c.start);
        Clip clip("anim", 10);
        Box pic("pic", {0, 0, 4, 4});
        for (int f = 1; f <= 10; ++f) {
            clip.place(f, pic);
        }
        clip.label(4, "four");
        KineExportOptions options(1, 1, c.start, c.end);
        std::vector<KineImage> library;
        const auto out = KineExporter::exportMovieClip(&clip, library, &options);
        ASSERT_TRUE(out);
        const auto& timeline = out->timelineLibrary.back();
        // The frame count keeps its full length: frames outside the range are empty slots, so the
        // others keep their numbers. A label is exported only if its frame lies in the range.
        EXPECT_EQ(timeline.framesNum, 10);
        for (int f = 1; f <= 10; ++f) {
            EXPECT_EQ(timeline.frames[f].has_value(), f >= c.first && f <= c.last) << f;
        }
        EXPECT_EQ(timeline.frameLabels.contains("four"), c.first <= 4 && 4 <= c.last);
        // Stepping is counted by the fake clip; the whole export may move it no more than once per
        // frame on average.
        EXPECT_LE(clip.gotos, 10);
    }
}

TEST_F(Exporter, AStartFrameAfterTheEndFrameIsReported) {
    Clip anim("anim", 10);
    Box pic("pic", {0, 0, 4, 4});
    for (int f = 1; f <= 10; ++f) {
        anim.place(f, pic);
    }
    root.place(1, anim);
    struct Case {
        std::string path;
        std::string named;
    };
    // The root has a single frame, yet 6 and 4 must be reported as they were set. Comparing them
    // after both were pulled back into the timeline would find 1 and 1 and miss the mistake.
    for (const Case& c : {Case{"", "the root"}, Case{"anim", "'anim'"}}) {
        KineExportOptions options;
        options.addStartFrame(c.path, 6);
        options.addEndFrame(c.path, 4);
        try {
            KineExporter::exportMovieClip(&root, images, &options);
            ADD_FAILURE() << "exported an empty timeline for " << c.named;
        } catch (const KineExportError& e) {
            EXPECT_NE(std::string(e.what()).find("start frame 6 of " + c.named), std::string::npos)
                << e.what();
        }
    }
}

TEST_F(Exporter, PathsAndIdsFollowTheFinishingOrder) {
    // Both clips have two frames, so they stay timelines and are not turned into single pictures.
    // Everything below "instance7" is not referencable, which keeps its paths out of pathLibrary
    // and gives them a numbering of their own from 0.
    Clip button("playBtn", 2), decoration("instance7", 2);
    // Two different boxes carry the name "face". They share the path "playBtn.face", so it appears
    // once in the library.
    Box face("face", {0, 0, 10, 10}), pressed("face", {0, 2, 10, 10}), star("star", {0, 0, 3, 3});
    button.place(1, face);
    button.place(2, pressed);
    decoration.place(1, star);
    decoration.place(2, star, scaled(1, 1));
    root.place(1, button);
    root.place(1, decoration);
    const KineClip clip = run();
    // Children finish first; the root's "" is the last referencable path.
    EXPECT_EQ(clip.pathLibrary, (std::vector<std::string>{"playBtn.face", "playBtn", ""}));
    EXPECT_EQ(clip.root.pathID, 2);
    EXPECT_TRUE(clip.root.referencable);
    // The root finishes after all its children, so its timeline is the last one.
    EXPECT_EQ(clip.root.libraryID, static_cast<int>(clip.timelineLibrary.size()) - 1);
    const auto& rootFrame = *clip.timelineLibrary.back().frames[1];
    ASSERT_EQ(rootFrame.layersNum, 2);
    EXPECT_FALSE(rootFrame.layers[1].referencable);
    EXPECT_EQ(rootFrame.layers[1].pathID, 1) << "instance7.star is 0, instance7 is 1";
    EXPECT_EQ(clip.timelineLibrary.back().maxImages, 2);
    // The root layer is not among the layers looked at.
    EXPECT_EQ(KineExporter::getMaxPathID(clip), 1);
}

TEST_F(Exporter, AClipOnSeveralFramesIsExportedOnceUnlessItsFramesShift) {
    for (const bool shifted : {false, true}) {
        Clip parent("parent", 3), anim("anim", 2);
        Box a("a", {0, 0, 2, 2}), b("b", {0, 0, 3, 3});
        anim.place(1, a);
        anim.place(2, b);
        for (int f = 1; f <= 3; ++f) {
            parent.place(f, anim, scaled(1, f));
        }
        KineExportOptions options;
        if (shifted) {
            options.addFrameShift("anim", 1);
        }
        std::vector<KineImage> library;
        const auto out = KineExporter::exportMovieClip(&parent, library, &options);
        ASSERT_TRUE(out);
        // Unshifted, the three uses of anim share one timeline, which makes 2 with the parent's.
        // With a frame shift each use gets its own, 3 + 1 = 4.
        EXPECT_EQ(out->timelineLibrary.size(), shifted ? 4u : 2u);
        // The pictures merge in both cases, so extra timelines cost no extra pictures.
        EXPECT_EQ(library.size(), 2u);
    }
}

TEST_F(Exporter, EmptyBoundsMakeNoLayerAndStillFramesFlattenAtTheDepthLimit) {
    Box empty("empty", {0, 0, 0, 0}), a("a", {0, 0, 4, 4}), b("b", {4, 0, 4, 4});
    root.place(1, empty);
    root.place(1, a);
    root.place(1, b);
    KineClip clip = run();
    // Three boxes were placed, but the empty one has nothing to draw and gives no layer.
    EXPECT_EQ(clip.timelineLibrary.back().frames[1]->layersNum, 2);
    // The run above left its pictures in the shared library, and the count below must see those of
    // the flattened export alone.
    images.clear();
    KineExportOptions flat;
    flat.addDepthLimit("", 1);
    clip = run(flat);
    const auto& layers = clip.timelineLibrary.back().frames[1]->layers;
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_FALSE(layers[0].referencable);
    ASSERT_EQ(images.size(), 1u);
    // The two boxes lie side by side from 0 to 8 and become one picture 8 pixels wide, plus an
    // edge of 4 on both sides.
    EXPECT_EQ(images[0].image.width, 8 + 8);
}

TEST_F(Exporter, ABitmapThatCannotBeMadeIsAClearError) {
    struct Case {
        const char* what;
        double side, scale, quality;
    };
    // The first case needs 1e12 pixels. In the second both factors are above 0, so the options
    // accept them, but their product of 1e-600 is too small for a double and becomes 0. In the
    // third the options take the negative scale, and the error comes when the bitmap is made.
    for (const Case& c : {Case{"far more pixels than any bitmap holds", 1e6, 1, 1},
                          Case{"a factor that comes to 0", 10, 1e-300, 1e-300},
                          Case{"a scale below 0", 10, -1, 1}}) {
        SCOPED_TRACE(c.what);
        Clip top("top", 1);
        Box pic("pic", {0, 0, c.side, c.side});
        top.place(1, pic);
        KineExportOptions options(c.scale, c.quality);
        try {
            KineExporter::exportMovieClip(&top, images, &options);
            ADD_FAILURE() << "exported";
        } catch (const KineExportError& e) {
            EXPECT_NE(std::string(e.what()).find("cannot make a bitmap for 'pic'"),
                      std::string::npos)
                << e.what();
        }
    }
    // Having nothing to export is not an error: a null clip gives an empty result and no
    // exception.
    EXPECT_FALSE(KineExporter::exportMovieClip(nullptr, images).has_value());
}

// Drawn coarser than a pixel per unit, a picture fills its whole pixels and
// its layer covers exactly its rectangle; drawn finer, its pixels stay square
// on the units and its layer reaches under one of them past the rectangle.
TEST_F(Exporter, ALayerCoversItsPicturesRectangleAtAnyQualityAndScale) {
    struct Shape {
        const char* name;
        Rectangle rect;
    };
    // The shapes cover an origin inside the box, a very long thin one, one narrower than a pixel
    // at most settings, and one whose sides fall on no whole unit.
    const Shape shapes[] = {{"dot", {-5, -5, 10, 10}},
                            {"line", {0, 0, 100, 1}},
                            {"hairline", {0, 0, 0.25, 10}},
                            {"odd", {0.3, -2.7, 7.35, 3.1}}};
    constexpr int kEdge = 4;
    for (const Shape& shape : shapes) {
        for (const double quality : {1e-300, 0.05, 0.101, 0.25, 1.0, 1.5, 3.0}) {
            for (const double scale : {0.5, 0.75, 1.0, 1.5}) {
                for (const bool trim : {false, true}) {
                    SCOPED_TRACE(testing::Message() << shape.name << " at quality " << quality
                                                    << ", scale " << scale << ", trim " << trim);
                    Clip top("top", 1);
                    Box box(shape.name, shape.rect);
                    top.place(1, box);
                    KineExportOptions options(scale);
                    options.addQuality(shape.name, quality);
                    if (trim) {
                        options.addTrim(shape.name);
                    }
                    std::vector<KineImage> library;
                    const auto clip = KineExporter::exportMovieClip(&top, library, &options);
                    ASSERT_TRUE(clip && library.size() == 1);
                    const KineLayer& layer = layerAt(*clip, 0, 1, 0);
                    const KineImage& image = library[0];
                    const double perUnit = quality * scale;
                    // Below one pixel per unit the other rounding rule applies. Quality 1.5 at
                    // scale 0.5 gives 0.75 and is coarse, although the quality itself is above 1.
                    const bool coarse = perUnit < 1;
                    // The clear margin around the picture: the edge, or after
                    // trimming one pixel around the painted ones.
                    const auto painted = ExportBitmaps::countPixels(image.image, 0xff0000ffu);
                    // A thin box can miss all pixel centres: at one pixel per unit the hairline
                    // ends at 0.25 while the first centre is at 0.5. With nothing painted there is
                    // nothing to trim to, so the full edge is expected.
                    const int margin = trim && painted > 0 ? 1 : kEdge;
                    const int across = image.image.width - 2 * margin;
                    const int down = image.image.height - 2 * margin;
                    if (coarse) {
                        // As few whole pixels as cover it, every one painted.
                        EXPECT_GE(across, 1);
                        // This allows the size rounded up, but never less than one pixel. The line
                        // at quality 0.05 and scale 0.5 is 2.5 pixels long, so 3 pass and 4 fail;
                        // at quality 1e-300 exactly one pixel is left.
                        EXPECT_LT(across, std::max(shape.rect.width * perUnit + 1, 2.0));
                        EXPECT_LT(down, std::max(shape.rect.height * perUnit + 1, 2.0));
                        EXPECT_EQ(painted, across * down);
                    } else if (!trim) {
                        // Sizes are rounded up so that the far side is not cut off: 7.35 units at
                        // 1.5 pixels each are 11.025 and take 12 pixels.
                        EXPECT_EQ(across, std::ceil(shape.rect.width * perUnit));
                        EXPECT_EQ(down, std::ceil(shape.rect.height * perUnit));
                    }
                    const Rectangle covered = coveredBy(layer, image, margin);
                    // The export scale is part of the layer's units, so the box's rectangle is
                    // multiplied by it, while quality changes only the number of pixels and must
                    // cancel out.
                    const Rectangle expected{shape.rect.x * scale, shape.rect.y * scale,
                                             shape.rect.width * scale, shape.rect.height * scale};
                    // In the layer's units (the export's scale), one pixel is
                    // 1 / quality; exact means to rounding.
                    const double near =
                        coarse ? 1e-9 * (1 + expected.width + expected.height) : 1 / quality - 1e-9;
                    EXPECT_NEAR(covered.x, expected.x, near);
                    EXPECT_NEAR(covered.y, expected.y, near);
                    EXPECT_NEAR(covered.right(), expected.right(), near);
                    EXPECT_NEAR(covered.bottom(), expected.bottom(), near);
                    // Untrimmed fine pictures begin exactly at the box's corner, so all the
                    // rounding lands on the right and bottom sides, where the layer may reach past
                    // the box but not fall short. Trimming can remove unpainted border pixels, so
                    // trimmed ones are held to the one-pixel bound alone.
                    if (!coarse && !trim) {
                        EXPECT_NEAR(covered.x, expected.x, 1e-9);
                        EXPECT_GE(covered.right(), expected.right() - 1e-9);
                    }
                }
            }
        }
    }
}

TEST_F(Exporter, ExportImageAlwaysAddsAPictureWithoutPivot) {
    Box pic("pic", {-3, -3, 6, 6});
    pic.transform = scaled(1, 7, 9);
    // Unlike a clip export, this does not look for an equal picture: the same box exported twice
    // makes two entries. The pivot stays 0 although the box starts at -3, and the layer's matrix
    // carries the box's own offset.
    auto first = KineExporter::exportImage(&pic, images);
    auto second = KineExporter::exportImage(&pic, images);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(images.size(), 2u);
    EXPECT_EQ(second->libraryID, 1);
    EXPECT_EQ(first->pivotX, 0);
    EXPECT_EQ(first->matrix.tx, 7);
}

TEST(ExporterDrawing, TrimCutsToThePaintedPixelsAndCorrectsTheBounds) {
    Clip holder("holder", 1);
    Box pic("pic", {10, 20, 6, 4});
    Box spacer("spacer", {0, 0, 1, 1}, 0x00000000u); // transparent, widens the bounds
    holder.place(1, spacer);
    holder.place(1, pic);
    holder.gotoAndStop(1);
    platform::Rectangle bounds;
    // The bounds of both boxes together run from 0,0 to 16,24, but only the 6 by 4 box leaves
    // visible pixels. The bitmap is cut to those, with one clear pixel kept on each side.
    const auto bitmap = KineExporter::drawGraphic(holder, &bounds, 1, 1, 1, 2, true);
    EXPECT_EQ(bitmap.width, 6 + 2);
    EXPECT_EQ(bitmap.height, 4 + 2);
    // The corrected bounds still assume an edge of 2 pixels. The pivot -11 + 2 = -9 then puts the
    // first painted pixel, number 1, at 1 + 9 = 10, where the box starts.
    EXPECT_DOUBLE_EQ(bounds.x, 10 - 1 + 2);
    EXPECT_DOUBLE_EQ(bounds.y, 20 - 1 + 2);
}

} // namespace

namespace {

// The exporter's protected steps, as a subclass sees them.
struct ExporterSteps : KineExporter {
    using KineExporter::getPathID;
    using KineExporter::scaleFrameLayer;
};

// Notes the address of each object handed to the stage, in order of the calls. It owns none of
// them, so the test can compare them with its own objects.
struct RecordingStage : framework::kine::EditorStage {
    std::vector<const framework::kine::EditorObject*> children;
    void addChild(framework::kine::EditorObject& child) override { children.push_back(&child); }
};

} // namespace

TEST_F(Exporter, TheStageReceivesTheClipAndEachExportNumbersOtherPathsAfresh) {
    RecordingStage stage;
    // The stage pointer is static and shared by all exports, while this stage is a local variable.
    // It has to be set back to null before the test ends, or later exports would use a destroyed
    // object.
    KineExporter::stage = &stage;
    Clip decoration("instance3", 1);
    Box star("star", {0, 0, 3, 3});
    decoration.place(1, star);
    root.place(1, decoration);
    const KineClip first = run();
    const KineClip second = run();
    KineExporter::stage = nullptr;
    // Two exports add the root twice and the nested clip not at all.
    EXPECT_EQ(stage.children, (std::vector<const framework::kine::EditorObject*>{&root, &root}));
    // The still clip is one picture at a non-referencable path, numbered 0 each time.
    const KineLayer& picture = layerAt(second, 0, 1, 0);
    EXPECT_FALSE(picture.referencable);
    EXPECT_EQ(picture.pathID, 0);
    EXPECT_EQ(layerAt(first, 0, 1, 0).pathID, 0);

    KineClip clip;
    EXPECT_EQ(ExporterSteps::getPathID(clip, "a", true), 0);
    EXPECT_EQ(ExporterSteps::getPathID(clip, "b", true), 1);
    // A known path gives back its earlier index and adds nothing, so an index stays valid as a
    // position in pathLibrary.
    EXPECT_EQ(ExporterSteps::getPathID(clip, "a", true), 0);
    EXPECT_EQ(clip.pathLibrary, (std::vector<std::string>{"a", "b"}));
}

TEST(ExporterSteps, ScaleFrameLayerSetsThePivotAndDividesTheAxes) {
    KineImage image;
    image.bounds = {-5, 2, 10, 10};
    image.quality = 2;
    image.maxScaleX = 3;
    image.maxScaleY = 1;
    KineLayer layer;
    layer.matrix = {0, 6, -4, 0, 7, 8}; // turned a quarter, axes 6 and 4 long
    KineExportOptions options;
    options.pngEdge = 4;
    ExporterSteps::scaleFrameLayer(layer, KineClip{}, {image}, options);
    // The distance from the picture's left side to its origin, 5 units, is turned into pixels by
    // quality 2 and scale 3, then moved by the edge: 34. Downwards the origin lies 2 units above
    // the picture, which gives -4 + 4 = 0.
    EXPECT_DOUBLE_EQ(layer.pivotX, 5 * 2 * 3 + 4.0);
    EXPECT_DOUBLE_EQ(layer.pivotY, -2 * 2 * 1 + 4.0);
    // Each axis is divided by quality times its own largest scale: 6 / (2 * 3) = 1 and 4 / (2 * 1)
    // = 2. The offset in tx is a position and not a size, so it stays 7.
    EXPECT_DOUBLE_EQ(MatrixUtils::getScaleX(layer.matrix), 1);
    EXPECT_DOUBLE_EQ(MatrixUtils::getScaleY(layer.matrix), 2);
    EXPECT_DOUBLE_EQ(layer.matrix.b, 1) << "the axes keep their directions";
    EXPECT_EQ(layer.matrix.tx, 7);
}
