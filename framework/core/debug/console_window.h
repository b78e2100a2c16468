// The console on screen: the log, and an input line whose earlier lines come back with the up and down keys.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"

namespace Daub {

class ConsoleWindow final : public Component {
public:
    void Close();

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Submit(const std::string& line);
    void Recall(int steps);
    void ShowNewEntries();

    Ref<InputField> input;
    Ref<ScrollView> logView;
    size_t shownCount = 0;
    std::vector<std::string> history;
    // One past the history's end while a new line is being typed.
    int recalled = 0;
};

}  // namespace Daub
