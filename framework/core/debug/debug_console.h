// The developer console's commands. Results and complaints go to the log, which is what the console's window shows.
//
//     DebugConsole::AddCommand("setkeys", "Sets the keys", [this](int count) {
//         if (count < 0) throw CommandError("The count must not be negative");
//         SetKeys(count);
//     }, "chestroom");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/core/debug/console_command.h"
#include "framework/core/debug/console_log.h"

namespace Daub {

class DebugConsole final : public Component {
public:
    struct ConsoleCommands {
        static void Reset();
        static void ToggleUi();
    };

    static inline Ref<DebugConsole> instance;

    // The window, inactive until it is opened. Commands work without one.
    Ref<SceneObject> consoleTemplate;

    // The method takes any number of int, float, bool and std::string arguments. What it returns is printed.
    template <class Method>
    static void AddCommand(std::string command, std::string description, Method method,
                           std::string namespaceName = "") {
        ConsoleCommand entry{std::move(command), std::move(namespaceName), std::move(description)};
        entry.Bind(std::function(std::move(method)));
        Register(std::move(entry));
    }
    // Namespace by namespace, in the order of their first registration.
    static const std::vector<ConsoleCommand>& Commands() { return instance->commands; }

    // A bare name finds the first command of that name in Commands(). Answers false when the line was refused.
    static bool Execute(std::string_view line);

    static const ConsoleLog& GetLog() { return instance->log; }

    // The backquote key opens and closes the window, and Escape closes it.
    static bool IsVisible();
    static void SetVisible(bool visible);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Init();

    static void Register(ConsoleCommand command);
    static ConsoleCommand Find(const std::string& name);
    static std::string Help();

    std::vector<ConsoleCommand> commands;
    ConsoleLog log;
    Ref<SceneObject> window;
};

}  // namespace Daub
