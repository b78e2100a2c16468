/*
 * Reads and replaces save files for the daily tests while the game is not running.
 */
#include <fstream>
#include <iterator>

#include "framework/core/save/local_saves.h"
#include "tests/support/daily_test.h"

namespace Daub {

std::string DailyTest::QuitAndLocate(std::string_view name) {
    // Waits until the game has loaded. The path is asked for before quitting, and the file is
    // touched only after.
    Manager();
    std::string path = LocalSaves::Path(name);
    Quit();
    return path;
}

Bytes DailyTest::SaveFile(std::string_view name) {
    std::ifstream file(QuitAndLocate(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void DailyTest::PutSaveFile(std::string_view name, const Bytes& content) {
    std::ofstream(QuitAndLocate(name), std::ios::binary) << std::string(content.begin(), content.end());
}

}  // namespace Daub
