/*
 * Runs a driver script. RunScript hands the lines in order to RunLine, which splits off the
 * command's name, finds it in the table of Commands, checks the number of arguments and calls the
 * handler with a Call that holds the driver, the output and the arguments. Handlers check the
 * arguments' values themselves and report trouble by throwing; RunScript adds the line's number
 * and text and stops there. SettingsOfScript reads only the first line and rewinds, so that
 * RunScript can follow on the same stream.
 */
#include "tools/driver/script.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "engine/render/textures.h"
#include "framework/core/debug/debug_console.h"
#include "tools/driver/driver.h"
#include "tools/driver/game_moves.h"
#include "tools/driver/game_state.h"
#include "tools/driver/object_view.h"

namespace Daub {
namespace {

// A century, which the clocks still hold with ease.
constexpr double MAX_SECONDS = 3.2e9;

struct Call {
    Driver& driver;
    std::ostream& out;
    std::vector<std::string> words;
    // All of the arguments, as they were written.
    std::string rest;

    // The whole word has to be a number, so "1.5s" is refused. The range test is negated as a
    // whole because NaN, which from_chars can read, fails both comparisons and is thus refused
    // too.
    double Number(size_t index, double min, double max) const {
        const std::string& word = words.at(index);
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || !(value >= min && value <= max)) {
            throw DriverError(fmt::format("\"{}\" is not a number from {} to {}", word, min, max));
        }
        return value;
    }
    double Seconds(size_t index) const { return Number(index, 0, MAX_SECONDS); }
    // Two neighbouring words, as fractions from 0 to 1. In "drag 0.5 0.8 0.5 0.2 1" the points
    // begin at words 0 and 2, and word 4 is the seconds.
    Vec2 Point(size_t index) const { return {Number(index, 0, 1), Number(index + 1, 0, 1)}; }
};

struct Command {
    size_t minArguments = 0;
    size_t maxArguments = 0;
    void (*run)(const Call&) = nullptr;
};

constexpr size_t ANY_NUMBER = SIZE_MAX;

// "hidden" holds whenever IsShown is false, so also for an object that is merely off screen,
// unlike ObjectView::IsHidden. Any other subject names a state field, which must equal the wanted
// word.
void Until(const Call& call) {
    const std::string& subject = call.words[0];
    const std::string& wanted = call.words[1];
    const auto holds = [&] {
        if (subject == "shown" || subject == "hidden") return ObjectView::IsShown(wanted) == (subject == "shown");
        return StateField(call.driver, subject) == wanted;
    };
    call.driver.Until(holds, subject + " " + wanted, call.words.size() > 2 ? call.Seconds(2) : Driver::DEFAULT_TIMEOUT);
}

void Tap(const Call& call) {
    call.words.size() == 1 ? call.driver.TapObject(call.words[0]) : call.driver.Tap(call.Point(0));
}

void Key(const Call& call) {
    constexpr std::string_view SHIFT = "Shift+";
    const bool withShift = call.rest.starts_with(SHIFT);
    const std::optional<KeyboardKey> key = KeyByName(call.rest.substr(withShift ? SHIFT.size() : 0));
    if (!key) throw DriverError(fmt::format("there is no key \"{}\"", call.rest));
    call.driver.PressKey(*key, withShift);
}

void Console(const Call& call) {
    if (!DebugConsole::instance || !DebugConsole::Execute(call.rest)) throw DriverError("the console refused the line");
}

void Ad(const Call& call) {
    if (call.rest != "finish" && call.rest != "abort") throw DriverError("ad takes finish or abort");
    call.rest == "finish" ? FinishAd(call.driver) : AbortAd(call.driver);
}

void Shot(const Call& call) {
    const std::string png = Textures::EncodePng(call.driver.Picture());
    // In place, since renaming a finished file over the name would replace a device or a link.
    std::ofstream file(call.rest, std::ios::binary);
    // Flushed before the test, so that a write that fails only when the buffer empties is still
    // reported.
    if (!(file << png << std::flush)) throw DriverError("cannot write " + call.rest);
}

// Built on the first call and kept. The two numbers bound the count of words, inclusively; where
// both are 1, `rest` is that single word.
const std::map<std::string, Command>& Commands() {
    static const std::map<std::string, Command> COMMANDS = {
        {"wait", {1, 1, [](const Call& call) { call.driver.Wait(call.Seconds(0)); }}},
        {"until", {2, 3, Until}},
        {"tap", {1, 2, Tap}},
        {"drag", {5, 5, [](const Call& call) { call.driver.Drag(call.Point(0), call.Point(2), call.Seconds(4)); }}},
        {"enter", {0, 0, [](const Call& call) { EnterLevel(call.driver); }}},
        {"next", {0, 0, [](const Call& call) { GoToNextLevel(call.driver); }}},
        {"solve", {0, 0, [](const Call& call) { SolveLevel(call.driver); }}},
        {"swipe", {1, 1, [](const Call& call) { SwipeThrough(call.driver, call.rest); }}},
        {"key", {1, 1, Key}},
        {"type", {1, ANY_NUMBER, [](const Call& call) { call.driver.Type(call.rest); }}},
        {"console", {1, ANY_NUMBER, Console}},
        {"ad", {1, 1, Ad}},
        {"daily-reward", {0, 0, [](const Call& /*call*/) { OpenDailyReward(); }}},
        {"debug-aids", {0, 0, [](const Call& /*call*/) { ShowDebugAids(); }}},
        {"dialog", {1, 1, [](const Call& call) { OpenDialog(call.driver, call.rest); }}},
        {"background", {1, 1, [](const Call& call) { call.driver.Background(call.Seconds(0)); }}},
        {"state", {0, 0, [](const Call& call) { call.out << StateAsJson(call.driver) << '\n'; }}},
        {"text", {1, ANY_NUMBER, [](const Call& call) { call.out << ObjectView::TextOf(call.rest) << '\n'; }}},
        {"tree", {0, ANY_NUMBER, [](const Call& call) { call.out << ObjectView::Tree(call.rest); }}},
        {"shot", {1, ANY_NUMBER, Shot}},
        {"profile",
         {1, 1, [](const Call& call) { call.out << call.driver.Profile(call.Seconds(0)).ToJson() << '\n'; }}},
    };
    return COMMANDS;
}

void RunLine(Driver& driver, const std::string& line, std::ostream& results) {
    // Cuts at the first #, even inside quotes; without one, find gives npos and substr keeps the
    // whole line.
    std::istringstream in(line.substr(0, line.find('#')));
    std::string name;
    if (!(in >> name)) return;
    std::string rest;
    std::getline(in >> std::ws, rest);
    // Also drops the carriage return of a line that ends in CRLF. If `rest` is empty, npos + 1 is
    // 0 and it stays empty.
    rest.erase(rest.find_last_not_of(" \t\r") + 1);
    std::istringstream arguments(rest);
    const Call call{driver, results, {std::istream_iterator<std::string>(arguments), {}}, rest};

    const auto command = Commands().find(name);
    if (command == Commands().end()) throw DriverError("unknown command");
    if (call.words.size() < command->second.minArguments || call.words.size() > command->second.maxArguments) {
        throw DriverError("wrong number of arguments");
    }
    command->second.run(call);
    // Flushed after each command, so that its output is handed on before the next one begins, and
    // a failed stream ends the script.
    if (!results.flush()) throw DriverError("cannot write the results");
}

}  // namespace

std::vector<std::string> SettingsOfScript(std::istream& script) {
    std::string line;
    if (script.peek() == '#') std::getline(script, line);
    std::istringstream words(line);
    std::vector<std::string> settings;
    for (std::string word; words >> word;) {
        if (word == "--set" && words >> word) settings.push_back(word);
    }
    // seekg clears the end-of-file flag, which is set if the script is a single line without a
    // newline.
    script.seekg(0);
    return settings;
}

void RunScript(Driver& driver, std::istream& script, std::ostream& results) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            RunLine(driver, line, results);
        } catch (const std::exception& error) {
            throw DriverError(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

}  // namespace Daub
