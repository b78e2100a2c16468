// The rows of an on-screen developer panel, which stays hidden until it gets its first row.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Daub {

class DebugPanel {
public:
    // A new last row: a copy of the container's first child, which itself stays hidden.
    SceneObject& AddRow(SceneObject& container);
    // Answers false, and does nothing, for an index out of range.
    bool RemoveRow(int index);

    const std::vector<Ref<SceneObject>>& Rows() const { return rows; }
    bool HasRow(int index) const { return index >= 0 && index <= LastIndex(); }
    int LastIndex() const { return static_cast<int>(rows.size()) - 1; }

private:
    Ref<SceneObject> rowTemplate;
    std::vector<Ref<SceneObject>> rows;
};

}  // namespace Daub
