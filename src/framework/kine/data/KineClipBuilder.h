#pragma once

#include "framework/kine/data/KineClip.h"
#include "framework/kine/data/KineSymbol.h"

#include <map>
#include <string>
#include <utility>

namespace framework::kine {

/// Turns a tree of KineSymbol into a KineClip, numbering paths as an export
/// does: a child's path is its name under the root and parent + "." + name
/// below; paths without "instance" go into `pathLibrary`, the others into a
/// numbering of their own; a layer takes its id once everything below it is
/// done, so children come before parents and the root's "" is the last
/// referencable id. Timelines follow the same order, so the root comes last.
/// A symbol met again at the same path (on several frames of its parent)
/// shares one timeline record.
///
///     KineClip clip = KineClipBuilder::build(root);
class KineClipBuilder {
public:
    /// Throws std::invalid_argument when symbols nest deeper than a player accepts.
    static KineClip build(const KineSymbol& root);

private:
    KineClipBuilder() = default;

    std::int32_t exportTimeline(const KineSymbol& symbol, const std::string& path, int depth);
    KineFrame exportFrame(const KineSymbol& symbol, int frame, const std::string& path, int depth,
                          std::int32_t& images);
    std::int32_t pathID(const std::string& path, bool referencable);

    KineClip _clip;
    std::map<std::string, std::int32_t> _refIDs;
    std::map<std::string, std::int32_t> _nonRefIDs;
    std::map<std::pair<const KineSymbol*, std::string>, std::int32_t> _exported;
};

} // namespace framework::kine
