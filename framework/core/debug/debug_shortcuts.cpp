/*
 * Keeps two lists of key bindings, one for console lines and one for actions, and polls both in
 * Update. The static methods reach the lists through the shared instance, so Awake has to run
 * before other code binds a key. Both forms of Add search both lists first; a key that is taken
 * keeps its binding, and the new one is logged and dropped.
 */
#include "framework/core/debug/debug_shortcuts.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/input_field.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/events/singleton.h"
#include "framework/core/input/input.h"

namespace Daub {
namespace {

// An empty line gives an empty function, which UpdateShortcuts skips. So a key without a Shift
// command does nothing while Shift is held, rather than running its plain command. The closure
// copies the line, as the caller's string may be gone by the time the key is pressed.
DebugShortcuts::Action Executing(const std::string& line) {
    if (line.empty()) return nullptr;
    return [line] { DebugConsole::Execute(line); };
}

}  // namespace

void DebugShortcuts::Awake() {
    // Has to come first, since Add works on the instance.
    Singleton::SetInstance(this, instance);
    Add(KeyboardKey::R, "reset");
    Add(KeyboardKey::U, "toggleui");
}

void DebugShortcuts::Add(KeyboardKey key, const std::string& consoleCommand, const std::string& shiftCommand) {
    if (IsBound(instance->consoleShortcuts, key)) {
        Log::Error("Key {} already is a console shortcut and command \"{}\" can't be attached to it", KeyName(key),
                   consoleCommand);
    } else if (IsBound(instance->actionShortcuts, key)) {
        Log::Error("Key {} is registered as an action shortcut and console command \"{}\" can't be attached to it",
                   KeyName(key), consoleCommand);
    } else {
        // Commands "reset" and "wipe" are described as "reset / wipe", a lone "reset" as just
        // that.
        std::string description = shiftCommand.empty() ? consoleCommand : consoleCommand + " / " + shiftCommand;
        instance->consoleShortcuts.push_back(
            {key, std::move(description), Executing(consoleCommand), Executing(shiftCommand)});
    }
}

void DebugShortcuts::Add(KeyboardKey key, std::string description, Action action, Action shiftAction) {
    if (IsBound(instance->actionShortcuts, key)) {
        Log::Error("Key {} already is an action shortcut and the new action can't be attached to it", KeyName(key));
    } else if (IsBound(instance->consoleShortcuts, key)) {
        Log::Error("Key {} is registered as a console shortcut and the new action shortcut can't be attached to it",
                   KeyName(key));
    } else {
        instance->actionShortcuts.push_back({key, std::move(description), std::move(action), std::move(shiftAction)});
    }
}

bool DebugShortcuts::IsBound(const Shortcuts& shortcuts, KeyboardKey key) {
    return std::any_of(shortcuts.begin(), shortcuts.end(),
                       [key](const DebugShortcut& bound) { return bound.key == key; });
}

void DebugShortcuts::Update() {
    // Keys typed into the console or a text field must not set off shortcuts.
    if (DebugConsole::IsVisible() || InputField::IsAnyFocused()) return;
    UpdateShortcuts(consoleShortcuts);
    UpdateShortcuts(actionShortcuts);
}

// The size is read again on each pass, so a key that an action adds to this same list is still
// looked at in this frame.
void DebugShortcuts::UpdateShortcuts(const Shortcuts& shortcuts) {
    // NOLINTNEXTLINE(modernize-loop-convert): an action may bind another key.
    for (size_t i = 0; i < shortcuts.size(); ++i) {
        if (!Input::GetKeyDown(shortcuts[i].key)) continue;
        const Action& action = IsShiftKeyDown() ? shortcuts[i].shiftAction : shortcuts[i].action;
        if (action) action();
    }
}

// Console shortcuts come first, then actions, each in the order in which they were bound.
std::string DebugShortcuts::GetHelpString() {
    std::string text;
    for (const Shortcuts* shortcuts : {&instance->consoleShortcuts, &instance->actionShortcuts}) {
        for (const DebugShortcut& shortcut : *shortcuts) {
            text += fmt::format("{}: {}\n", KeyName(shortcut.key), shortcut.description);
        }
    }
    if (!instance->actionShortcuts.empty()) text.pop_back();
    return text;
}

bool DebugShortcuts::IsShiftKeyDown() {
    const InputDevices& devices = InputDevices::ForGame();
    return devices.IsKeyHeld(KeyboardKey::LEFT_SHIFT) || devices.IsKeyHeld(KeyboardKey::RIGHT_SHIFT);
}

}  // namespace Daub
