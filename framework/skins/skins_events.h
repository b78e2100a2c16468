// The events of the skins and their shop.
#pragma once

#include <string>
#include <utility>

#include "framework/core/events/events.h"
#include "framework/skins/unlockable_skin.h"

namespace Daub::Events::Skins {

struct SkinUnlocked : IGameEvent {
    explicit SkinUnlocked(std::string skinId) : id(std::move(skinId)) {}
    std::string id;
};

// `type` is the id of a pack.
struct SkinChanged : IGameEvent {
    SkinChanged(std::string packId, const UnlockableSkin& worn) : type(std::move(packId)), skin(worn) {}
    std::string type;
    const UnlockableSkin& skin;
};

struct SkinPreviewStart : IGameEvent {
    explicit SkinPreviewStart(std::string packId) : type(std::move(packId)) {}
    std::string type;
};

struct SkinPreviewEnd : IGameEvent {};

}  // namespace Daub::Events::Skins
