#pragma once

#include "framework/kine/data/KineClip.h"
#include "platform/amf3/ClassRegistry.h"
#include "platform/bytes/ByteArray.h"

#include <string_view>

namespace framework::kine {

/// Writes and reads ".amf" animation files: one zlib stream of exactly one
/// AMF3 value, the KineClip, with no header.
///
/// Reading takes nothing on trust: the value must map onto the Kine types,
/// the clip must pass KineClipValidator, and graphs that references would
/// blow up beyond MAX_LAYERS layers or MAX_FRAME_SLOTS frame slots are refused.
class KineFormatter {
public:
    static constexpr const char* CLIP_ALIAS = "com.zarrow.kine.data.KineClip";
    static constexpr const char* LAYER_ALIAS = "com.zarrow.kine.data.KineLayer";
    static constexpr const char* FRAME_ALIAS = "com.zarrow.kine.data.KineFrame";
    static constexpr const char* IMAGE_ALIAS = "com.zarrow.kine.data.KineImage";
    static constexpr const char* TIMELINE_ALIAS = "com.zarrow.kine.data.KineTimeline";

    static constexpr std::size_t MAX_LAYERS = 1u << 20;
    static constexpr std::size_t MAX_FRAME_SLOTS = 1u << 20;

    KineFormatter() = delete;

    /// Registers the Kine classes and the matrix, in file-format order. The
    /// dictionary, "String" and "Vector.<String>" are kinds of their own in
    /// the AMF3 layer and need no alias. Calling it again changes nothing.
    static void registerClasses(
        platform::amf3::ClassRegistry& registry = platform::amf3::ClassRegistry::shared());

    /// A new byte array holding the file: little-endian, the clip as one
    /// AMF3 value, then zlib-compressed when `compressed`.
    static platform::ByteArrayPtr getAmfFile(const KineClip& clip, bool compressed = true);

    /// Reads a clip from `bytes` from position 0, inflating them in place
    /// first when `compressed`. Throws KineFormatError naming what is wrong.
    static KineClipPtr readClip(platform::ByteArray& bytes, bool compressed = true);

    /// As readClip, but a failure gives null and a trace line.
    static KineClipPtr getFromAmfBytes(platform::ByteArray& bytes, bool compressed = true);

    /// As getFromAmfBytes on the bytes of the asset `path`, which are
    /// inflated in place; a missing asset gives null and a trace line.
    static KineClipPtr getFromAmfFile(std::string_view path, bool compressed = true);
};

} // namespace framework::kine
