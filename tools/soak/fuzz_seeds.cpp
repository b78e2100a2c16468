/*
 * Writes starting inputs for the fuzz targets, in a folder for each kind: a sample server answer,
 * the veteran's cloud bundle, the save files and an example line for each console command. They
 * are gathered in one FolderImage and written at the end.
 */
#include "framework/core/debug/debug_console.h"
#include "tools/driver/game_moves.h"
#include "tools/soak/soak.h"
#include "tools/soak/trial_game.h"

namespace Daub {
namespace {

constexpr std::string_view SERVER_ANSWER =
    R"({"str": "https://store.invalid/", "dl": "https://videos.invalid/", "ads": [
    {"adId": "a1", "gName": "One", "gId": "one", "strSuff": "?id=1", "prob": 3}, {"adId": "b\u00e9", "prob": "-7"}]})";

Bytes AsBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Parameters of string, number, string give ball 3 "football" after the name: a string is quoted
// unless it comes first.
std::string ExampleOf(const ConsoleCommand& command) {
    std::string line = command.FullName();
    bool isFirst = true;
    for (const std::string_view type : command.parameters) {
        const char* text = std::exchange(isFirst, false) ? " ball" : " \"football\"";
        line += type == CommandArgument<std::string>::NAME ? text : " 3";
    }
    return line;
}

}  // namespace

void WriteFuzzSeeds(const std::string& folder) {
    FolderImage seeds{{"server_answer/example", AsBytes(SERVER_ANSWER)}};
    const FolderImage saves = VeteranSaves();
    seeds["cloud_bundle/veteran"] = saves.at("cloud/monolith.bin");
    uint8_t index = 0;
    for (const auto& [name, content] : SaveFilesOf(saves)) {
        Bytes& seed = seeds[fmt::format("saves/{}", index)] = content;
        // The saves target picks the file by its input's first byte, so the content is preceded by
        // its file's place in the sorted map.
        seed.insert(seed.begin(), index++);
    }

    Driver driver(TrialOptions(""));
    EnterLevel(driver);
    for (const ConsoleCommand& command : DebugConsole::Commands()) {
        seeds["console/" + command.FullName()] = AsBytes(ExampleOf(command));
    }
    WriteFolder(folder, seeds);
}

}  // namespace Daub
