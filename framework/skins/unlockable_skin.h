// One skin of a pack: its model, and whether the player owns it and has worn it.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"

namespace Daub {

class UnlockableSkin {
public:
    using MakeTemplate = std::function<SceneObject&()>;

    UnlockableSkin(std::string skinId, MakeTemplate maker) : id(std::move(skinId)), makeTemplate(std::move(maker)) {}

    const std::string& GetId() const { return id; }
    // Made when it is first needed.
    SceneObject& GetTemplate() const {
        if (!madeTemplate) madeTemplate = makeTemplate();
        return *madeTemplate;
    }

    bool IsLocked() const { return locked; }
    void SetLocked(bool value) { locked = value; }
    bool HasBeenSelectedOnce() const { return selectedOnce; }
    void SetSelectedOnce(bool value) { selectedOnce = value; }
    // Unlocked, and not worn since.
    bool IsNew() const { return !locked && !selectedOnce; }

private:
    std::string id;
    MakeTemplate makeTemplate;
    mutable Ref<SceneObject> madeTemplate;
    bool locked = true;
    bool selectedOnce = false;
};

}  // namespace Daub
