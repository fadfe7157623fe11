#pragma once

#include "Scene.h"

#include <filesystem>
#include <memory>

namespace tools::kine {

/// Reads a scene file (XML). SVG files that symbols name are read relative
/// to the scene's folder, and only from inside it.
///
///     <scene name="band">
///       <options scale="1" quality="1" pngEdge="4"> <breakApart path="logo"/> </options>
///       <texture name="flag" symbol="flagArt" quality="2.25"/>
///       <svg id="hat" x="20" y="40" file="hat.svg"/>      registration point (20, 40)
///       <text id="playText" text="PLAY" size="48" fill="#fff"/>
///       <shape id="dot" kind="ellipse" x="-8" y="-8" width="16" height="16" fill="#e33"/>
///       <clip id="main" frames="2">
///         <label frame="2" name="shown"/>
///         <layer><key frame="1" tween="1"><use symbol="hat" name="hat" x="10"/></key></layer>
///       </clip>
///       <root symbol="main"/>
///     </scene>
///
/// Throws std::runtime_error with the file and the problem on bad input.
class SceneReader {
public:
    static std::unique_ptr<Scene> read(const std::filesystem::path& file);

private:
    SceneReader() = delete;
};

} // namespace tools::kine
