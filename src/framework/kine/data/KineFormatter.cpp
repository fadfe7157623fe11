/*
 * Converts a KineClip to AMF3 bytes and back. The register functions supply a writer and a reader
 * lambda for each class, and nested objects go through the same mapper, so mapping a clip reaches
 * its timelines, frames, layers and matrices in turn. Reading puts checks between the steps:
 * checkExpansion measures the decoded objects before they are copied out, and KineClipValidator
 * judges the finished clip. Faults travel as KineFormatError until the getFrom functions turn them
 * into a trace line and a null pointer.
 */
#include "framework/kine/data/KineFormatter.h"

#include "framework/assets/AssetManager.h"
#include "framework/kine/data/KineClipValidator.h"
#include "framework/kine/data/KineFormatError.h"
#include "framework/kine/data/KineImage.h"
#include "platform/amf3/Decoder.h"
#include "platform/amf3/Encoder.h"
#include "platform/amf3/Errors.h"
#include "platform/amf3/Mapper.h"
#include "platform/amf3/MatrixClass.h"
#include "platform/trace/Trace.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace framework::kine {

namespace amf3 = platform::amf3;
using amf3::Mapper;
using amf3::Object;
using amf3::Value;

namespace {

// ---- writing ----

template <typename T, typename List>
Value objectVector(const List& list, const char* alias, bool fixed, Mapper& mapper) {
    auto vector = std::make_shared<amf3::ObjectVector>();
    // The alias names the element class in the file, so T and alias have to belong to the same
    // class.
    vector->typeName = alias;
    vector->fixed = fixed;
    vector->items.reserve(list.size());
    for (const auto& item : list) {
        // A frame slot may be blank and is then written as null, which keeps the later frames at
        // their index. The test is made at compile time because the other item types cannot be
        // dereferenced.
        if constexpr (std::is_same_v<T, std::optional<KineFrame>>) {
            vector->items.push_back(item ? mapper.toValue(*item) : Value(nullptr));
        } else {
            vector->items.push_back(mapper.toValue(item));
        }
    }
    return vector;
}

// Strings are plain values and need no mapper. The position of an entry is its path id, so the
// order has to be kept.
Value stringVector(const std::vector<std::string>& list) {
    auto vector = std::make_shared<amf3::ObjectVector>();
    vector->typeName = "String";
    for (const std::string& text : list) {
        vector->items.emplace_back(text);
    }
    return vector;
}

// Entries follow the sorted order of the map, so equal sets of labels are written in the same
// order however they were filled in.
Value labelDictionary(const std::map<std::string, std::int32_t, std::less<>>& labels) {
    auto dictionary = std::make_shared<amf3::Dictionary>();
    for (const auto& [label, frame] : labels) {
        dictionary->entries.emplace_back(Value(label), Value(frame));
    }
    return dictionary;
}

// ---- reading ----

[[noreturn]] void fail(const std::string& what) {
    throw KineFormatError(what);
}

/// The items of an AMF3 vector of objects or of an array's dense part; null
/// for any other value.
const std::vector<Value>* itemsOf(const Value* value) {
    // Null is accepted so that the result of a member lookup can be passed straight in, as
    // checkExpansion does.
    if (!value) {
        return nullptr;
    }
    // The pointer returned leads into the vector or array that `value` refers to, so it must not
    // outlive that object.
    if (const auto& vector = value->get<amf3::ObjectVectorPtr>()) {
        return &(*vector)->items;
    }
    if (const auto& array = value->get<amf3::ArrayPtr>()) {
        return &(*array)->dense;
    }
    return nullptr;
}

/// The items of a list member; null when the member is missing.
const std::vector<Value>* listMember(const Object& in, std::string_view name) {
    const Value* value = in.member(name);
    // Missing and wrong are kept apart: null tells the caller to leave its field alone, while a
    // member that is present but no list is an error.
    if (!value) {
        return nullptr;
    }
    if (const std::vector<Value>* items = itemsOf(value)) {
        return items;
    }
    fail(in.alias + " member \"" + std::string(name) + "\" is not a list");
}

// Tests the class before converting, so that the message can say which item was wrong. The result
// is a value of its own: an object that the file refers to from ten places becomes ten copies,
// which is the growth that checkExpansion measures.
template <typename T> T objectOf(const Value& value, const char* what, Mapper& mapper) {
    if (!mapper.is<T>(value)) {
        fail(std::string(what) + " is not of its class");
    }
    return mapper.fromValue<T>(value);
}

template <typename T>
void readObjectMember(const Object& in, std::string_view name, T& field, Mapper& mapper) {
    // A missing member leaves `field` as it was, for example the root layer that a new KineClip
    // starts with.
    if (const Value* value = in.member(name)) {
        const std::string what = in.alias + " member \"" + std::string(name) + "\"";
        field = objectOf<T>(*value, what.c_str(), mapper);
    }
}

void readStrings(const Object& in, std::string_view name, std::vector<std::string>& field) {
    if (const std::vector<Value>* items = listMember(in, name)) {
        // Emptied first so that ids count from 0. The size is then also the index of the entry
        // being read, so a bad third entry is reported as entry 2.
        field.clear();
        for (const Value& item : *items) {
            const std::string* text = item.string();
            if (!text) {
                fail("path library entry " + std::to_string(field.size()) + " is not a string");
            }
            field.push_back(*text);
        }
    }
}

void readLabels(const Object& in, KineTimeline& timeline) {
    const Value* value = in.member("frameLabels");
    // A timeline without labels is valid, so a missing or null member is no error.
    if (!value || value->isNullish()) {
        return;
    }
    const auto dictionary = value->dictionary();
    if (!dictionary) {
        fail("timeline member \"frameLabels\" is not a dictionary");
    }
    for (const auto& [key, frame] : dictionary->entries) {
        const std::string* label = key.string();
        const std::optional<std::int32_t> number = frame.int32();
        // Only the kinds are tested here. Whether the number lies on a frame is decided later by
        // checkTimelineShape, which compares it with framesNum.
        if (!label || !number) {
            fail("timeline frame label is not a text mapped to a number");
        }
        // If a label occurs twice, emplace keeps the first entry and drops the later one.
        timeline.frameLabels.emplace(*label, *number);
    }
}

/// Counts what the clip would hold once every reference is copied out, so a
/// small file of references cannot expand into gigabytes. Frames and
/// timelines are counted once each and the counts reused.
void checkExpansion(const Value& clipValue) {
    const auto clip = clipValue.object();
    const std::vector<Value>* timelines = itemsOf(clip ? clip->member("timelineLibrary") : nullptr);
    if (!timelines) {
        return; // the mapping reports what is missing
    }
    // Keyed by address, because references in the file lead to the same Object. In the pair kept
    // for each timeline, first counts layers and second counts frame slots.
    std::unordered_map<const Object*, std::size_t> layersOfFrame;
    std::unordered_map<const Object*, std::pair<std::size_t, std::size_t>> sizeOfTimeline;
    std::size_t layers = 0;
    // Slots are counted apart from layers because a null slot holds no layer but still takes up an
    // element of `frames`.
    std::size_t slots = 0;
    for (const Value& timelineValue : *timelines) {
        const auto timeline = timelineValue.object();
        if (!timeline) {
            // Entries of the wrong kind are passed over here, as objectOf rejects them when the
            // clip is mapped.
            continue;
        }
        auto [known, fresh] = sizeOfTimeline.try_emplace(timeline.get());
        if (fresh) {
            const std::vector<Value>* frames = itemsOf(timeline->member("frames"));
            static const std::vector<Value> none;
            // The empty list stands in for missing frames, so the loop runs zero times and neither
            // list is copied.
            for (const Value& frameValue : frames ? *frames : none) {
                known->second.second += 1;
                const auto frame = frameValue.object();
                if (!frame) {
                    continue;
                }
                auto [count, first] = layersOfFrame.try_emplace(frame.get());
                if (first) {
                    const std::vector<Value>* items = itemsOf(frame->member("layers"));
                    count->second = items ? items->size() : 0;
                }
                // Added for every slot, even when the frame was counted before. A null slot 0 and
                // three slots sharing one frame of 50 layers give 4 slots and 150 layers; the same
                // timeline listed twice gives 8 and 300.
                known->second.first += count->second;
            }
        }
        layers += known->second.first;
        slots += known->second.second;
        // Tested after each timeline, so the count ends at the first one that goes over and
        // nothing has been copied yet.
        if (layers > KineFormatter::MAX_LAYERS || slots > KineFormatter::MAX_FRAME_SLOTS) {
            fail("clip expands beyond " + std::to_string(KineFormatter::MAX_LAYERS) +
                 " layers or " + std::to_string(KineFormatter::MAX_FRAME_SLOTS) + " frame slots");
        }
    }
}

// The quoted names are what the file stores, so writer and reader must use the same ones; a name
// changed here no longer matches files already written.
void registerLayer(amf3::ClassRegistry& registry) {
    registry.add<KineLayer>(
        KineFormatter::LAYER_ALIAS,
        [](const KineLayer& layer, Object& out, Mapper& mapper) {
            out.sealed.set("type", layer.type);
            out.sealed.set("libraryID", layer.libraryID);
            out.sealed.set("pathID", layer.pathID);
            out.sealed.set("referencable", layer.referencable);
            // The matrix is an object of its own class and goes through the mapper, which is why
            // registerClasses also registers the matrix class.
            out.sealed.set("matrix", mapper.toValue(layer.matrix));
            out.sealed.set("pivotX", layer.pivotX);
            out.sealed.set("pivotY", layer.pivotY);
            out.sealed.set("alpha", layer.alpha);
        },
        [](const Object& in, KineLayer& layer, Mapper& mapper) {
            amf3::readMember(in, "type", layer.type);
            amf3::readMember(in, "libraryID", layer.libraryID);
            amf3::readMember(in, "pathID", layer.pathID);
            amf3::readMember(in, "referencable", layer.referencable);
            readObjectMember(in, "matrix", layer.matrix, mapper);
            amf3::readMember(in, "pivotX", layer.pivotX);
            amf3::readMember(in, "pivotY", layer.pivotY);
            amf3::readMember(in, "alpha", layer.alpha);
        });
}

void registerFrame(amf3::ClassRegistry& registry) {
    registry.add<KineFrame>(
        KineFormatter::FRAME_ALIAS,
        [](const KineFrame& frame, Object& out, Mapper& mapper) {
            out.sealed.set("layers", objectVector<KineLayer>(
                                         frame.layers, KineFormatter::LAYER_ALIAS, true, mapper));
            out.sealed.set("layersNum", frame.layersNum);
        },
        [](const Object& in, KineFrame& frame, Mapper& mapper) {
            // The list and layersNum are read independently and nothing here makes them agree;
            // checkTimelines compares them afterwards.
            if (const std::vector<Value>* items = listMember(in, "layers")) {
                for (const Value& item : *items) {
                    frame.layers.push_back(objectOf<KineLayer>(item, "frame layer", mapper));
                }
            }
            amf3::readMember(in, "layersNum", frame.layersNum);
        });
}

void registerImage(amf3::ClassRegistry& registry) {
    // Image records belong to the exporter and are never stored in a clip;
    // only their numbers travel.
    registry.add<KineImage>(
        KineFormatter::IMAGE_ALIAS,
        [](const KineImage& image, Object& out, Mapper&) {
            out.sealed.set("quality", image.quality);
            out.sealed.set("libraryID", image.libraryID);
            out.sealed.set("maxScaleX", image.maxScaleX);
            out.sealed.set("maxScaleY", image.maxScaleY);
            out.sealed.set("angleOptimised", image.angleOptimised);
        },
        [](const Object& in, KineImage& image, Mapper&) {
            amf3::readMember(in, "quality", image.quality);
            amf3::readMember(in, "libraryID", image.libraryID);
            amf3::readMember(in, "maxScaleX", image.maxScaleX);
            amf3::readMember(in, "maxScaleY", image.maxScaleY);
            amf3::readMember(in, "angleOptimised", image.angleOptimised);
        });
}

void registerTimeline(amf3::ClassRegistry& registry) {
    registry.add<KineTimeline>(
        KineFormatter::TIMELINE_ALIAS,
        [](const KineTimeline& timeline, Object& out, Mapper& mapper) {
            // Frames and layers are written as fixed-length vectors, the timeline library as one
            // that can grow.
            out.sealed.set("frames",
                           objectVector<std::optional<KineFrame>>(
                               timeline.frames, KineFormatter::FRAME_ALIAS, true, mapper));
            out.sealed.set("framesNum", timeline.framesNum);
            out.sealed.set("frameLabels", labelDictionary(timeline.frameLabels));
            out.sealed.set("maxImages", timeline.maxImages);
        },
        [](const Object& in, KineTimeline& timeline, Mapper& mapper) {
            if (const std::vector<Value>* items = listMember(in, "frames")) {
                for (const Value& item : *items) {
                    // A blank slot still takes its place. If it were skipped, frame 1 would land
                    // in slot 0 and each later frame would move down by one.
                    if (item.isNullish()) {
                        timeline.frames.emplace_back();
                    } else {
                        timeline.frames.emplace_back(objectOf<KineFrame>(item, "frame", mapper));
                    }
                }
            }
            amf3::readMember(in, "framesNum", timeline.framesNum);
            readLabels(in, timeline);
            amf3::readMember(in, "maxImages", timeline.maxImages);
        });
}

void registerClip(amf3::ClassRegistry& registry) {
    registry.add<KineClip>(
        KineFormatter::CLIP_ALIAS,
        [](const KineClip& clip, Object& out, Mapper& mapper) {
            out.sealed.set("root", mapper.toValue(clip.root));
            out.sealed.set("timelineLibrary",
                           objectVector<KineTimeline>(
                               clip.timelineLibrary, KineFormatter::TIMELINE_ALIAS, false, mapper));
            out.sealed.set("pathLibrary", stringVector(clip.pathLibrary));
            out.sealed.set("originalTransform", mapper.toValue(clip.originalTransform));
            out.sealed.set("maxNonRef", clip.maxNonRef);
        },
        [](const Object& in, KineClip& clip, Mapper& mapper) {
            readObjectMember(in, "root", clip.root, mapper);
            if (const std::vector<Value>* items = listMember(in, "timelineLibrary")) {
                for (const Value& item : *items) {
                    // The order of the file is kept because libraryID in the layers and in the
                    // root is a position in this list.
                    clip.timelineLibrary.push_back(
                        objectOf<KineTimeline>(item, "timeline", mapper));
                }
            }
            readStrings(in, "pathLibrary", clip.pathLibrary);
            readObjectMember(in, "originalTransform", clip.originalTransform, mapper);
            amf3::readMember(in, "maxNonRef", clip.maxNonRef);
        });
}

} // namespace

// A class stored inside a clip needs its entry here, or the lambdas that map it as a nested object
// have nothing to work with. getAmfFile and readClip register before they create their Mapper.
void KineFormatter::registerClasses(amf3::ClassRegistry& registry) {
    registerClip(registry);
    registerLayer(registry);
    registerFrame(registry);
    registerImage(registry);
    registerTimeline(registry);
    amf3::registerMatrixClass(registry);
}

// Nothing here validates the clip, so a faulty one is written as it stands and is refused only
// when read back.
platform::ByteArrayPtr KineFormatter::getAmfFile(const KineClip& clip, bool compressed) {
    registerClasses();
    auto bytes = std::make_shared<platform::ByteArray>();
    bytes->setEndian(platform::Endian::Little);
    Mapper mapper;
    amf3::Encoder::write(*bytes, mapper.toValue(clip));
    // Compresses the whole buffer after encoding. No mark is added to tell the two forms apart, so
    // a reader has to be given the same `compressed` value.
    if (compressed) {
        bytes->compress();
    }
    return bytes;
}

// Throws KineFormatError for damaged input, whatever kind of standard exception the steps below
// raise, so callers have one type to catch.
KineClipPtr KineFormatter::readClip(platform::ByteArray& bytes, bool compressed) {
    registerClasses();
    try {
        // Reads from the start wherever the caller left the position. Uncompressing then works on
        // the caller's own buffer, not on a copy.
        bytes.setPosition(0);
        if (compressed) {
            bytes.uncompress();
        }
        const Value value = amf3::Decoder::read(bytes);
        // The clip has to fill the data exactly; bytes left over mean that this is not a plain
        // clip file.
        if (bytes.bytesAvailable() != 0) {
            fail("bytes follow the clip");
        }
        Mapper mapper;
        if (!mapper.is<KineClip>(value)) {
            fail("the file holds no clip");
        }
        // Has to run before fromValue, which makes the copies whose number is being limited.
        checkExpansion(value);
        auto clip = std::make_shared<KineClip>(mapper.fromValue<KineClip>(value));
        // Comes last because it needs the finished KineClip, and before the return so that no
        // caller receives a clip that failed.
        KineClipValidator::validate(*clip);
        return clip;
    } catch (const KineFormatError&) {
        // This handler must stand before the general one, as KineFormatError is a std::exception
        // too; the error passes on unchanged.
        throw;
    } catch (const std::exception& error) {
        // Damaged zlib data, a malformed value, a member of the wrong kind.
        throw KineFormatError(error.what());
    }
}

// The variant for callers that can go on without the animation: a bad clip gives null and one
// trace line instead of an exception.
KineClipPtr KineFormatter::getFromAmfBytes(platform::ByteArray& bytes, bool compressed) {
    try {
        return readClip(bytes, compressed);
    } catch (const KineFormatError& error) {
        platform::Trace::line(std::string("KineFormatter: ") + error.what());
        return nullptr;
    }
}

KineClipPtr KineFormatter::getFromAmfFile(std::string_view path, bool compressed) {
    const AssetManager::Bytes bytes = AssetManager::getByteArray(path);
    // A missing file and a damaged one both return null, and only the trace line tells them apart.
    if (!bytes) {
        platform::Trace::line("KineFormatter: no animation file \"" + std::string(path) + "\"");
        return nullptr;
    }
    return getFromAmfBytes(*bytes, compressed);
}

} // namespace framework::kine
