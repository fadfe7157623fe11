#pragma once

namespace framework::kine {

class EditorObject;

/// The editor's stage, for art whose clips only come alive on the display
/// list: the exporter adds the clip it exports to it when one is set.
class EditorStage {
public:
    virtual ~EditorStage() = default;
    virtual void addChild(EditorObject& child) = 0;
};

} // namespace framework::kine
