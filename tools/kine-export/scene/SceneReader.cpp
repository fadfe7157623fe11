/*
 * Reads a scene's XML file into a Scene. The options come first, then the elements in document
 * order, each turned into a library symbol, an extra texture or the root's name. References are
 * checked only when the library is full, so a clip may use a symbol that is defined further down.
 * The search for clips that contain themselves comes last and relies on the references being
 * known. Bad input ends in a std::runtime_error that names the file.
 */
#include "SceneReader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

namespace tools::kine {

namespace {

using framework::kine::ColorTransform;
using framework::kine::EditorFilter;

// Highest frame number accepted for keys, labels, start frames and clip lengths.
constexpr int kMaxFrames = 10000;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what);
}

// Returns 0xRRGGBBAA, the order ShapeSpec uses. Six digits get full alpha, so "#ff8000" becomes
// 0xff8000ff, and the '#' may be left out. Empty text and "none" give 0, whose zero alpha makes
// ShapePicture leave out that fill or stroke.
std::uint32_t parseColor(const std::string& text, const std::string& where) {
    if (text.empty() || text == "none") {
        return 0;
    }
    std::string hex = text[0] == '#' ? text.substr(1) : text;
    if (hex.size() == 6) {
        hex += "ff";
    }
    // Checking the digits first keeps std::stoul from stopping early at a stray character or
    // taking a sign; eight hex digits just fill 32 bits.
    if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        fail(where + ": bad colour '" + text + "'");
    }
    return static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
}

// The fallback is returned as it is, unchecked, when the attribute is missing. A written "inf" or
// "nan" is refused, so the range checks in the callers deal with finite values.
double number(const pugi::xml_node& node, const char* name, double fallback) {
    const pugi::xml_attribute a = node.attribute(name);
    if (!a) {
        return fallback;
    }
    const double value = a.as_double(NAN);
    if (!std::isfinite(value)) {
        fail(std::string("<") + node.name() + "> has a bad number in '" + name + "'");
    }
    return value;
}

// Accepts whole numbers from 1 to kMaxFrames, so 2.5 and 0 fail. The fallback passes through the
// same test and must itself be a valid frame.
int frameNumber(const pugi::xml_node& node, const char* name, int fallback) {
    const double value = number(node, name, fallback);
    if (value < 1 || value > kMaxFrames || value != std::floor(value)) {
        fail(std::string("<") + node.name() + "> has a bad frame in '" + name + "'");
    }
    return static_cast<int>(value);
}

// Cut to a whole number as the options take it; a value beyond the integer
// range has no whole number to be.
std::int32_t wholeNumber(const pugi::xml_node& node, const char* name, double fallback) {
    const double value = number(node, name, fallback);
    // The test has to come before the cast, since converting a double outside the integer's range
    // is undefined. Inside it the cast drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        fail(std::string("<") + node.name() + "> has a bad number in '" + name + "'");
    }
    return static_cast<std::int32_t>(value);
}

std::string escapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A text becomes an SVG picture whose origin is the anchor of its lines,
// halfway up the capitals of the block.
SymbolLibrary::Svg textSymbol(const pugi::xml_node& node, const std::string& id) {
    const std::string text = node.attribute("text").as_string();
    const double size = number(node, "size", 32);
    const double stroke = number(node, "strokeWidth", 0);
    const double spacing = number(node, "lineHeight", 1.15) * size;
    const std::string align = node.attribute("align").as_string("middle");
    if (size <= 0 || size > 1000) {
        fail("text '" + id + "' has a bad size");
    }
    std::vector<std::string> lines;
    std::stringstream split(text);
    // A '|' in the text starts a new line; the symbol itself keeps the text with its '|'
    // characters.
    for (std::string line; std::getline(split, line, '|');) {
        lines.push_back(line);
    }
    // Starting at 1 keeps the picture's width above zero for an empty text. Lengths are in bytes,
    // so a text with multi-byte characters gets a wider picture than its letter count suggests.
    std::size_t longest = 1;
    for (const auto& line : lines) {
        longest = std::max(longest, line.size());
    }
    // The width is an estimate of 0.8 of the size per character, and SvgDocument counts no ink
    // beyond it. Five characters at size 32 with stroke 2 give 128 + 4 + 32 = 164.
    const double width = static_cast<double>(longest) * size * 0.8 + 2 * stroke + size;
    const double height = static_cast<double>(lines.size()) * spacing + size + 2 * stroke;
    // The margin of stroke plus a quarter of the size leaves room for the outline. With a width of
    // 164, size 32 and stroke 2, start anchors at 10, end at 154 and any other value at 82.
    const double anchorX = align == "start" ? stroke + size / 4
                           : align == "end" ? width - stroke - size / 4
                                            : width / 2;
    const double firstBaseline = size + stroke;
    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << width << "' height='" << height
        << "'><text font-family='" << escapeXml(node.attribute("font").as_string("DejaVu Sans"))
        << "' font-size='" << size << "' font-weight='"
        << escapeXml(node.attribute("weight").as_string("bold")) << "' text-anchor='"
        << escapeXml(align) << "' fill='" << escapeXml(node.attribute("fill").as_string("#000"))
        << "'";
    // paint-order puts the outline beneath the fill, so the letters keep their full weight and
    // only the outer half of the stroke shows.
    if (stroke > 0) {
        svg << " stroke='" << escapeXml(node.attribute("stroke").as_string("#000"))
            << "' stroke-width='" << stroke << "' stroke-linejoin='round' paint-order='stroke'";
    }
    svg << ">";
    // Each line has an x of its own, so the lines are aligned one by one on the same anchor.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        svg << "<tspan x='" << anchorX << "' y='"
            << firstBaseline + static_cast<double>(i) * spacing << "'>" << escapeXml(lines[i])
            << "</tspan>";
    }
    svg << "</text></svg>";
    // Midway between the first and last baseline, raised by 0.36 of the size. Two lines at size
    // 32, stroke 2 and the default line height have baselines at 34 and 70.8, which gives 52.4 -
    // 11.52 = 40.88.
    const double middle =
        firstBaseline + (static_cast<double>(lines.size()) - 1) * spacing / 2 - size * 0.36;
    // Taking x and y away from the registration moves the text by plus x and y, as SvgPicture
    // draws at minus the registration. In svgSymbol the same attributes are the registration point
    // itself and so work the other way.
    return {std::make_shared<SvgDocument>(svg.str(), "text '" + id + "'"),
            {anchorX - number(node, "x", 0), middle - number(node, "y", 0)},
            text};
}

std::string readFileInside(const std::filesystem::path& folder, const std::string& name) {
    const std::filesystem::path relative(name);
    // Joining a folder with an absolute path drops the folder, so such names are refused before
    // the join. The test for ".." looks at the whole name and also refuses one like "a..b.svg".
    if (relative.is_absolute() || name.find("..") != std::string::npos) {
        fail("the picture file '" + name + "' must lie inside the scene's folder");
    }
    std::ifstream in(folder / relative, std::ios::binary);
    if (!in) {
        fail("cannot read the picture file '" + (folder / relative).string() + "'");
    }
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

SymbolLibrary::Svg svgSymbol(const pugi::xml_node& node, const std::string& id,
                             const std::filesystem::path& folder) {
    std::string markup;
    // A file attribute wins over an inline picture when both are given.
    if (const char* file = node.attribute("file").as_string(nullptr)) {
        markup = readFileInside(folder, file);
    } else if (const pugi::xml_node inline_ = node.child("svg")) {
        std::ostringstream out;
        // Raw format writes no indentation, so the markup starts directly with the bracket and the
        // tag name. The insert at position 4 below depends on that.
        inline_.print(out, "", pugi::format_raw);
        markup = out.str();
        // librsvg recognises elements by the SVG namespace, which authors may leave out of an
        // inline picture. A prefixed declaration such as "xmlns:xlink=" does not match this
        // search.
        if (markup.find("xmlns=") == std::string::npos) {
            markup.insert(4, " xmlns=\"http://www.w3.org/2000/svg\"");
        }
    } else {
        fail("svg '" + id + "' needs a file or an inline <svg>");
    }
    return {std::make_shared<SvgDocument>(markup, "'" + id + "'"),
            {number(node, "x", 0), number(node, "y", 0)},
            std::nullopt};
}

// By default a shape is filled opaque white and has no stroke; a stroke needs both a colour and a
// strokeWidth above 0. Without a width or height the rectangle is empty and ShapePicture paints
// nothing.
ShapeSpec shapeSymbol(const pugi::xml_node& node, const std::string& id) {
    ShapeSpec spec;
    const std::string kind = node.attribute("kind").as_string("rect");
    if (kind == "ellipse") {
        spec.kind = ShapeSpec::Kind::Ellipse;
    } else if (kind != "rect") {
        fail("shape '" + id + "' has an unknown kind '" + kind + "'");
    }
    spec.rect = {number(node, "x", 0), number(node, "y", 0), number(node, "width", 0),
                 number(node, "height", 0)};
    spec.cornerRadius = number(node, "radius", 0);
    spec.fill = parseColor(node.attribute("fill").as_string("#ffffff"), id);
    spec.stroke = parseColor(node.attribute("stroke").as_string(""), id);
    spec.strokeWidth = number(node, "strokeWidth", 0);
    return spec;
}

Placement placement(const pugi::xml_node& node, const std::string& where) {
    Placement p;
    p.symbol = node.attribute("symbol").as_string();
    if (p.symbol.empty()) {
        fail(where + ": <use> needs a symbol");
    }
    p.name = node.attribute("name").as_string();
    p.x = number(node, "x", 0);
    p.y = number(node, "y", 0);
    // The common scale is only the default for each axis: scale 2 with scaleX 3 gives 3 across and
    // 2 down.
    const double scale = number(node, "scale", 1);
    p.scaleX = number(node, "scaleX", scale);
    p.scaleY = number(node, "scaleY", scale);
    p.rotation = number(node, "rotation", 0);
    ColorTransform& c = p.color;
    c.alphaMultiplier = number(node, "alpha", 1);
    if (const char* tint = node.attribute("tint").as_string(nullptr)) {
        const std::uint32_t rgba = parseColor(tint, where);
        const double amount = number(node, "tintAmount", 1);
        // Mixes each channel towards the tint. "#ff8000" at amount 0.5 gives multipliers of 0.5
        // and offsets of 127.5, 64 and 0, so a green of 255 becomes 191.5. At amount 1 the
        // object's own colours vanish. The tint's alpha is not used.
        c.redMultiplier = c.greenMultiplier = c.blueMultiplier = 1 - amount;
        c.redOffset = ((rgba >> 24) & 0xffu) * amount;
        c.greenOffset = ((rgba >> 16) & 0xffu) * amount;
        c.blueOffset = ((rgba >> 8) & 0xffu) * amount;
    }
    for (const pugi::xml_node f : node.children()) {
        EditorFilter filter;
        const std::string kind = f.name();
        if (kind == "glow") {
            filter.kind = EditorFilter::Kind::Glow;
            // The shift drops the alpha byte, leaving 0xRRGGBB: "#ffcc00" is parsed as 0xffcc00ff
            // and stored as 0xffcc00.
            filter.color = parseColor(f.attribute("color").as_string("#ffffff"), where) >> 8;
            filter.strength = number(f, "strength", 1);
        } else if (kind == "blur") {
            filter.kind = EditorFilter::Kind::Blur;
        } else {
            fail(where + ": unknown filter <" + kind + ">");
        }
        filter.blurX = number(f, "blurX", 4);
        // One blurX sets both directions unless blurY is given.
        filter.blurY = number(f, "blurY", filter.blurX);
        p.filters.push_back(filter);
    }
    return p;
}

// Instance names make the dotted paths of the animation, and a named
// instance of a symbol is one object on its keyframe.
void checkInstanceNames(const Keyframe& key, const std::string& where) {
    std::set<std::pair<std::string, std::string>> named;
    for (const Placement& p : key.placements) {
        if (p.name.find('.') != std::string::npos) {
            fail(where + ": the instance name '" + p.name + "' holds a '.'");
        }
        // The same name is allowed for different symbols, as TimelineClip tells children apart by
        // name and symbol together. Two equal pairs on one keyframe would get the same child, and
        // the second placement would overwrite the first. Unnamed instances are numbered there
        // instead, so they may repeat.
        if (!p.name.empty() && !named.emplace(p.name, p.symbol).second) {
            fail(where + ": two instances named '" + p.name + "' of the symbol '" + p.symbol + "'");
        }
    }
}

ClipSymbol clipSymbol(const pugi::xml_node& node, const std::string& id) {
    ClipSymbol clip;
    // Starts at 1 so that a clip without keyframes still has one frame.
    int lastKey = 1;
    for (const pugi::xml_node layerNode : node.children("layer")) {
        ClipLayer layer;
        for (const pugi::xml_node keyNode : layerNode.children("key")) {
            Keyframe key;
            key.frame = frameNumber(keyNode, "frame", 1);
            key.tween = keyNode.attribute("tween").as_bool(false);
            // eased expects this range; beyond it the blend would overshoot its curves.
            key.ease = std::clamp(number(keyNode, "ease", 0), -1.0, 1.0);
            for (const pugi::xml_node use : keyNode.children("use")) {
                key.placements.push_back(placement(use, "clip '" + id + "'"));
            }
            // The layer is not in the clip yet, so its number, counted from 1, is the present size
            // plus one.
            checkInstanceNames(key, "clip '" + id + "' layer " +
                                        std::to_string(clip.layers.size() + 1) + " frame " +
                                        std::to_string(key.frame));
            // Strictly rising frames are what TimelineClip's binary search needs, and they keep
            // the distance between two keys, its divisor in a tween, above zero.
            if (!layer.keys.empty() && key.frame <= layer.keys.back().frame) {
                fail("clip '" + id + "': keyframes of a layer must go forwards");
            }
            lastKey = std::max(lastKey, key.frame);
            layer.keys.push_back(std::move(key));
        }
        clip.layers.push_back(std::move(layer));
    }
    // Without a frames attribute the clip ends at the last key of all its layers: keys at 1 and 10
    // on one layer and 25 on another give 25 frames. With a smaller number, a later key is not
    // reached but still serves as the target of a tween.
    clip.totalFrames = frameNumber(node, "frames", lastKey);
    for (const pugi::xml_node label : node.children("label")) {
        const int frame = frameNumber(label, "frame", 1);
        if (frame > clip.totalFrames) {
            fail("clip '" + id + "': a label lies past the last frame");
        }
        // A second label on the same frame replaces the first.
        clip.labels[frame] = label.attribute("name").as_string();
    }
    return clip;
}

// A scene without options passes a null node here. pugixml gives such a node no attributes and no
// children, so the fallbacks below become the options.
void readOptions(const pugi::xml_node& node, framework::kine::KineExportOptions& options) {
    options = framework::kine::KineExportOptions(
        number(node, "scale", 1), number(node, "quality", 1), frameNumber(node, "startFrame", 1),
        number(node, "endFrame", 0), node.attribute("flattenLayers").as_bool(false),
        node.attribute("optimiseScale").as_bool(true),
        static_cast<std::int32_t>(std::clamp(number(node, "pngEdge", 4), 0.0, 64.0)),
        node.attribute("optimiseRotation").as_bool(false));
    if (options.scale <= 0 || options.scale > 16) {
        fail("<options> has a bad scale");
    }
    for (const pugi::xml_node o : node.children()) {
        const std::string kind = o.name();
        const std::string path = o.attribute("path").as_string();
        if (kind == "quality") {
            options.addQuality(path, number(o, "value", 1));
        } else if (kind == "startFrame") {
            options.addStartFrame(path, frameNumber(o, "value", 1));
        } else if (kind == "endFrame") {
            options.addEndFrame(path, number(o, "value", 0));
        } else if (kind == "flattenLayers") {
            options.addFlattenLayers(path);
        } else if (kind == "breakApart") {
            options.addBreakApart(path);
        } else if (kind == "optimiseScale") {
            // Given without a value, this switches the optimisation off for the path, while
            // optimiseRotation below switches its own on: each is the opposite of the scene-wide
            // default.
            options.addOptimiseScale(path, o.attribute("value").as_bool(false));
        } else if (kind == "optimiseRotation") {
            options.addOptimiseRotation(path, o.attribute("value").as_bool(true));
        } else if (kind == "depthLimit") {
            options.addDepthLimit(path, wholeNumber(o, "value", 1));
        } else if (kind == "ignore") {
            options.addIgnore(path);
        } else if (kind == "trim") {
            options.addTrim(path);
        } else if (kind == "frameShift") {
            options.addFrameShift(path, wholeNumber(o, "value", 0));
        } else if (kind == "allowAlpha") {
            options.addAllowAlpha(path, o.attribute("value").as_bool(true));
        } else if (kind == "maxSize") {
            options.addMaxSize(path, {number(o, "x", 2044), number(o, "y", 2044)});
        } else {
            fail("<options> has an unknown option <" + kind + ">");
        }
    }
}

// Each pair holds the clip's id and the symbol it places. The search for cycles takes an unknown
// symbol for a leaf, so a misspelt id has to be reported here.
void checkReferences(const Scene& scene,
                     const std::vector<std::pair<std::string, std::string>>& uses) {
    for (const auto& [clip, symbol] : uses) {
        if (!scene.library.has(symbol)) {
            fail("clip '" + clip + "' uses the unknown symbol '" + symbol + "'");
        }
    }
}

// A clip that contains itself, directly or further down, would never end.
void checkNoCycles(const Scene& scene, const std::string& id, std::vector<std::string>& stack,
                   std::set<std::string>& done) {
    // stack holds the clips from the starting one down to the present one, so meeting an id again
    // closes a loop. If A places B and B places A, the stack is A, B when A turns up again.
    // Building such a clip could recurse without end, since TimelineClip makes its children in its
    // constructor.
    if (std::find(stack.begin(), stack.end(), id) != stack.end()) {
        fail("the clip '" + id + "' contains itself");
    }
    const ClipSymbol* clip = scene.library.clip(id);
    // Pictures and shapes have no children to follow. A clip in done was searched to the bottom
    // before, so one that is used in many places is walked once.
    if (clip == nullptr || done.contains(id)) {
        return;
    }
    stack.push_back(id);
    for (const ClipLayer& layer : clip->layers) {
        for (const Keyframe& key : layer.keys) {
            for (const Placement& p : key.placements) {
                checkNoCycles(scene, p.symbol, stack, done);
            }
        }
    }
    // The clip leaves the path before its siblings are searched; otherwise using it twice side by
    // side would look like a loop.
    stack.pop_back();
    done.insert(id);
}

} // namespace

std::unique_ptr<Scene> SceneReader::read(const std::filesystem::path& file) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(file.c_str());
    if (!parsed) {
        fail(file.string() + ": " + parsed.description() + " at byte " +
             std::to_string(parsed.offset));
    }
    // Puts the file's name in front of whatever std::exception is thrown below, including the one
    // for a repeated id from SymbolLibrary and those from SvgDocument. The parse error above
    // already carries it.
    try {
        const pugi::xml_node root = doc.child("scene");
        if (!root) {
            fail("no <scene> element");
        }
        auto scene = std::make_unique<Scene>();
        scene->name = root.attribute("name").as_string();
        // Slashes, backslashes and dots are refused, so "intro.v2" fails.
        if (scene->name.empty() || scene->name.find_first_of("/\\.") != std::string::npos) {
            fail("the scene needs a plain name");
        }
        readOptions(root.child("options"), scene->options);
        std::vector<std::pair<std::string, std::string>> uses;
        for (const pugi::xml_node node : root.children()) {
            const std::string kind = node.name();
            const std::string id = node.attribute("id").as_string();
            if (kind == "svg") {
                scene->library.add(id, svgSymbol(node, id, file.parent_path()));
            } else if (kind == "text") {
                scene->library.add(id, textSymbol(node, id));
            } else if (kind == "shape") {
                scene->library.add(id, shapeSymbol(node, id));
            } else if (kind == "clip") {
                ClipSymbol clip = clipSymbol(node, id);
                // Noted before the clip is moved into the library, which leaves this local one
                // without its layers.
                for (const auto& layer : clip.layers) {
                    for (const auto& key : layer.keys) {
                        for (const auto& p : key.placements) {
                            uses.emplace_back(id, p.symbol);
                        }
                    }
                }
                scene->library.add(id, std::move(clip));
            } else if (kind == "texture") {
                // Without a width and height the area is empty, which stands for the symbol's own
                // bounds.
                scene->textures.push_back({node.attribute("name").as_string(),
                                           node.attribute("symbol").as_string(),
                                           number(node, "quality", 1),
                                           {number(node, "x", 0), number(node, "y", 0),
                                            number(node, "width", 0), number(node, "height", 0)}});
            } else if (kind == "root") {
                scene->rootSymbol = node.attribute("symbol").as_string();
            } else if (kind != "options") {
                fail("unknown element <" + kind + ">");
            }
        }
        checkReferences(*scene, uses);
        // clip returns null for a missing root, an unknown id and a symbol of another kind, so one
        // test covers all three.
        if (scene->library.clip(scene->rootSymbol) == nullptr) {
            fail("the root symbol must be a clip");
        }
        for (const auto& texture : scene->textures) {
            // Any kind of symbol will do for a texture, unlike the root.
            if (!scene->library.has(texture.symbol) || texture.name.empty() ||
                texture.quality <= 0) {
                fail("texture '" + texture.name + "' needs a name, a known symbol and a quality");
            }
        }
        std::vector<std::string> stack;
        std::set<std::string> done;
        checkNoCycles(*scene, scene->rootSymbol, stack, done);
        return scene;
    } catch (const std::exception& error) {
        fail(file.string() + ": " + error.what());
    }
}

} // namespace tools::kine
