// Binds keys to console command lines or to actions. A key is bound once, and none works while the console is open.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/input/keyboard_key.h"
#include "engine/scene/component.h"

namespace Daub {

class DebugShortcuts final : public Component {
public:
    using Action = std::function<void()>;

    static inline Ref<DebugShortcuts> instance;

    // The last argument of each is what Shift with the key runs.
    static void Add(KeyboardKey key, const std::string& consoleCommand, const std::string& shiftCommand = "");
    static void Add(KeyboardKey key, std::string description, Action action, Action shiftAction = nullptr);

    // One line for each key.
    static std::string GetHelpString();
    static bool IsShiftKeyDown();

private:
    struct DebugShortcut {
        KeyboardKey key;
        std::string description;
        Action action;
        Action shiftAction;
    };
    // A deque, so that a running action stays where it is when it binds another key.
    using Shortcuts = std::deque<DebugShortcut>;

    void Awake() override;
    void Update() override;

    static bool IsBound(const Shortcuts& shortcuts, KeyboardKey key);
    static void UpdateShortcuts(const Shortcuts& shortcuts);

    Shortcuts consoleShortcuts;
    Shortcuts actionShortcuts;
};

}  // namespace Daub
