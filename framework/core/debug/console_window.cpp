/*
 * Passes typed lines to the DebugConsole and shows its log. Submit stores a line in the history,
 * echoes it and executes it; what this logs reaches the screen through ShowNewEntries, which
 * Update calls every frame.
 */
#include "framework/core/debug/console_window.h"

#include "engine/ui/text.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/input/input.h"

namespace Daub {

void ConsoleWindow::Close() {
    DebugConsole::SetVisible(false);
}

void ConsoleWindow::Awake() {
    input = Object().FindInChildren<InputField>();
    logView = Object().FindInChildren<ScrollView>();
    // DebugConsole toggles the window with this key, so it must not end up in the typed line.
    input->ignoredCharacters = "`";
    input->onSubmit.Add([this](const std::string& line) { Submit(line); });
}

void ConsoleWindow::OnEnable() {
    input->Focus();
}

void ConsoleWindow::Update() {
    // Scrolling the log must not take the keyboard away.
    if (!Input::GetMouseButton()) input->Focus();
    if (Input::GetKeyDown(KeyboardKey::UP_ARROW)) Recall(-1);
    if (Input::GetKeyDown(KeyboardKey::DOWN_ARROW)) Recall(1);
    ShowNewEntries();
}

void ConsoleWindow::Submit(const std::string& line) {
    if (line.empty()) return;
    if (history.empty() || history.back() != line) history.push_back(line);
    recalled = static_cast<int>(history.size());
    input->SetValue("");
    Log::Info("> {}", line);
    DebugConsole::Execute(line);
}

void ConsoleWindow::Recall(int steps) {
    const int newLine = static_cast<int>(history.size());
    recalled = std::clamp(recalled + steps, 0, newLine);
    input->SetValue(recalled == newLine ? "" : history[recalled]);
}

void ConsoleWindow::ShowNewEntries() {
    const ConsoleLog& log = DebugConsole::GetLog();
    // The exchange marks everything as shown while giving the old count. The cap matters after a
    // long pause: of 250 new lines only the 100 still kept can be added.
    const size_t newCount =
        std::min(log.TotalCount() - std::exchange(shownCount, log.TotalCount()), log.Entries().size());
    if (newCount == 0) return;

    // One template for each log level, in their order.
    const SceneObject& templates = Object().Child("LineTemplates");
    SceneObject& lines = logView->Content();
    for (size_t i = log.Entries().size() - newCount; i < log.Entries().size(); ++i) {
        const ConsoleLog::Entry& entry = log.Entries()[i];
        templates.ChildAt(static_cast<int>(entry.level)).Instantiate(&lines).Get<Text>().text = entry.text;
    }
    while (lines.Children().size() > ConsoleLog::MAX_ENTRIES) lines.ChildAt(0).DestroyNow();
    logView->SetNormalizedPosition({0, 0});
}

}  // namespace Daub
