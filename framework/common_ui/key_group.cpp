/*
 * Shows the number of keys out of the maximum, taken from the chest room at each Core::Init and
 * from change events after that. The guard in Init keeps the listeners single.
 */
#include "framework/common_ui/key_group.h"

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "framework/chest_room/chest_room_manager.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/events/event_manager.h"

namespace Daub {

void KeyGroup::Init() {
    if (text) return;
    text = Object().Child<Text>("Text");
    using Change = Events::ChestRoom::KeyCountChanged;
    EventManager::AddListener<Events::Core::Init>(this, [this] { Display(ChestRoomManager::instance->keyCount); });
    EventManager::AddListener<Change>(this, [this](const Change& change) { OnKeyCountChanged(change.keyCount); });
}

void KeyGroup::OnKeyCountChanged(int newCount) {
    // Only a step of exactly one sounds, such as from 1 to 2, and not a reset or a repeated
    // number. The wider type keeps the subtraction from overflowing.
    if (int64_t{newCount} - keyCount == 1) AudioManager::Sfx().Play(ChestRoomManager::SFX_CONFIG_ID, "key-collect");
    Display(newCount);
}

void KeyGroup::Display(int value) {
    keyCount = value;
    text->text = fmt::format("{}/{}", value, ChestRoomManager::MAX_KEYS);
}

}  // namespace Daub
