/*
 * Keeps the list of console commands, runs them from text and opens or closes the window.
 * AddCommand wraps a function and passes it to Register; Execute splits a line, finds the command
 * by the first word, runs it with the rest and logs the result or the complaint. The list is
 * reached through the static instance, so no command can be added or run before Awake has set it.
 */
#include "framework/core/debug/debug_console.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/system_info.h"
#include "engine/scene/world.h"
#include "framework/core/debug/debug_shortcuts.h"
#include "framework/core/events/singleton.h"
#include "framework/core/input/input.h"
#include "framework/core/startup/resource_manager.h"
#include "framework/core/startup/scene_transition_manager.h"
#include "framework/core/ui/ui_manager_base.h"

namespace Daub {

void DebugConsole::ConsoleCommands::Reset() {
    SceneTransitionManager& transitions = *SceneTransitionManager::instance;
    // Does nothing while a scene is still loading, when the progress is below 1.
    if (transitions.GetSceneLoadProgress() == 1) transitions.RestartGameScene();
}

void DebugConsole::ConsoleCommands::ToggleUi() {
    for (const UiManagerBase* manager : World::Current().Root().FindAllInChildren<UiManagerBase>()) {
        if (Camera* camera = manager->GetUiCamera()) camera->SetEnabled(!camera->IsEnabled());
    }
}

void DebugConsole::Awake() {
    // Must come before the first AddCommand, because Register finds the list through the instance.
    Singleton::SetInstance(this, instance);
    AddCommand("help", "Prints all commands", Help);
    AddCommand("sysinfo", "Prints system information", DescribeSystem);
}

void DebugConsole::Start() {
    ResourceManager::AddToLoadingQueue(this, &DebugConsole::Init);
}

void DebugConsole::Update() {
    if (Input::GetKeyDown(KeyboardKey::BACK_QUOTE)) SetVisible(!IsVisible());
    if (IsVisible() && Input::GetKeyDown(KeyboardKey::ESCAPE)) {
        // The game's screens update later in the frame, and must not take the same press for the back key.
        const InputGrab forTheRestOfTheFrame;
        SetVisible(false);
    }
}

void DebugConsole::Init() {
    // Without a template the window stays null; SetVisible then does nothing and IsVisible answers
    // false.
    if (consoleTemplate) {
        window = consoleTemplate->Instantiate();
        window->SetName("Console");
        window->KeepAcrossScenes();
    }
    AddCommand("reset", "Resets the scene", ConsoleCommands::Reset);
    AddCommand("toggleui", "Toggles UI visibility", ConsoleCommands::ToggleUi, "ui");
}

void DebugConsole::Register(ConsoleCommand command) {
    std::vector<ConsoleCommand>& all = instance->commands;
    const auto lastOfNamespace = std::find_if(all.rbegin(), all.rend(), [&command](const ConsoleCommand& other) {
        return other.namespaceName == command.namespaceName;
    });
    // The search runs backwards, and base() of a reverse iterator points just behind the element
    // found, so the command lands after the last one of its namespace. With help, sysinfo and
    // ui.toggleui in the list, a new command without a namespace goes between sysinfo and
    // ui.toggleui. The first command of a namespace goes to the end.
    all.insert(lastOfNamespace == all.rend() ? all.end() : lastOfNamespace.base(), std::move(command));
}

// A copy, because a command may register others while it runs.
ConsoleCommand DebugConsole::Find(const std::string& name) {
    for (const ConsoleCommand& command : Commands()) {
        if (command.name == name || command.FullName() == name) return command;
    }
    throw CommandError("There is no such command; \"help\" lists them");
}

bool DebugConsole::Execute(std::string_view line) {
    const std::vector<std::string> words = SplitCommandLine(line);
    if (words.empty()) return true;
    try {
        const ConsoleCommand command = Find(words.front());
        // The first word is the command's name and does not count. This must be checked before the
        // run, since the bound function reads one word for each parameter without looking at how
        // many there are.
        if (words.size() - 1 != command.parameters.size()) throw CommandError("Usage: " + command.Usage());
        const std::string result = command.run(std::span(words).subspan(1));
        if (!result.empty()) Log::Info("{}", result);
        return true;
    } catch (const CommandError& refusal) {
        // CommandError is itself a std::exception, so this handler has to stand before the general
        // one. A refusal becomes a warning that starts with the word typed; other exceptions are
        // logged as such, and both make the answer false.
        Log::Warning("{}: {}", words.front(), refusal.what());
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
    return false;
}

std::string DebugConsole::Help() {
    std::string text = "Commands:\n";
    for (const ConsoleCommand& command : Commands())
        text += fmt::format("{}: {}\n", command.Usage(), command.description);
    return text + "\nShortcuts:\n\n" + DebugShortcuts::GetHelpString();
}

bool DebugConsole::IsVisible() {
    return instance && instance->window && instance->window->IsActive();
}

void DebugConsole::SetVisible(bool visible) {
    if (instance->window) instance->window->SetActive(visible);
}

}  // namespace Daub
