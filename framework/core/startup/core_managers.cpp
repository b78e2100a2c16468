/*
 * Assembles the node "Core", which carries the framework's managers as components, and a child
 * "Audio" for the two sound managers, with an "SFXSource" node below it.
 */
#include "framework/core/startup/core_managers.h"

#include "framework/core/audio/audio_manager.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/debug/debug_shortcuts.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/events/persistent_object.h"
#include "framework/core/haptics/vibration_manager.h"
#include "framework/core/input/input.h"
#include "framework/core/input/p_joystick.h"
#include "framework/core/save/game_save_manager.h"
#include "framework/core/save/preferences.h"
#include "framework/core/startup/resource_manager.h"
#include "framework/core/startup/scene_transition_manager.h"
#include "framework/core/time/game_time.h"

namespace Daub {

// `defaultSounds` is taken by value because it is moved on into the SfxManager.
Node CoreManagers(SfxConfig defaultSounds) {
    // StartupManager waits for Preferences alone and then uses ResourceManager and
    // SceneTransitionManager too, so these three belong together on one object.
    return Node("Core")
        .With<PersistentObject>()
        .With<EventManager>()
        .With<MessageManager>()
        .With<ResourceManager>()
        .With<Preferences>()
        .With<SceneTransitionManager>()
        .With<DebugConsole>()
        .With<DebugShortcuts>()
        .With<GameTime>()
        .With<Internal::GameSaveManager>()
        .With<Input>()
        .With<PJoystick>()
        .With<VibrationManager>()
        .Child(Node("Audio", {Node("SFXSource")}).With<SfxManager>(std::move(defaultSounds)).With<AudioManager>());
}

}  // namespace Daub
