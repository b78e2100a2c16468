/*
 * Declares the options of both programs with CLI11, which fills one CommandLine that is then
 * handed to the caller's `run`. Options that need more than a plain conversion go through
 * callbacks that throw a ValidationError, so a malformed value ends like other parse errors.
 * Exceptions from parsing and from the run itself meet in RunProgram, where their type decides the
 * exit status.
 */
#include "app/command_line.h"

#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/process.h"
#include "engine/core/memory.h"
#include "engine/core/startup_error.h"

namespace Daub {
namespace {

constexpr int STATUS_FAILED = 1;
constexpr int STATUS_BAD_OPTIONS = 2;
constexpr int SMALLEST_SIDE = 64;
constexpr int LARGEST_SIDE = 8192;

// Two numbers within a range, with one character between them.
std::optional<Vec2i> ParsePair(const std::string& text, char separator, int min, int max) {
    std::istringstream in(text);
    Vec2i pair{0};
    char between = 0;
    // The separator is read as whatever character stands there and compared afterwards. `eof`
    // holds only if the second number ran to the end of the text: "540x960" gives 540 and 960,
    // while "540x960p" and "540x" are refused.
    const bool read = in >> pair.x >> between >> pair.y && in.eof() && between == separator;
    // The smaller number is held against the lower bound and the larger against the upper, so
    // "32x960" fails where the minimum is 64.
    if (!read || std::min(pair.x, pair.y) < min || std::max(pair.x, pair.y) > max) return std::nullopt;
    return pair;
}

void AddCommonOptions(CLI::App& parser, LaunchOptions& launch) {
    parser.set_version_flag("--version", fmt::format("{} {}", parser.get_name(), Engine::Version()));
    parser.add_option("--data-dir", launch.dataDir, "The folder for saves and settings")->type_name("DIR");
    const auto setSize = [&launch](const std::string& text) {
        launch.size = ParsePair(text, 'x', SMALLEST_SIDE, LARGEST_SIDE);
        if (!launch.size) throw CLI::ValidationError("--size", "expected a size such as 540x960");
    };
    parser.add_option_function<std::string>("--size", setSize, "The size of the picture")->type_name("WxH");
    // A vector option would otherwise go on taking the words after its value, the driver's SCRIPT
    // among them. With extra arguments off, one --set takes one value.
    parser.add_option("--set", launch.settings, "Overrides a key of a file in assets/config; may be repeated")
        ->type_name("FILE.KEY=VALUE")
        ->allow_extra_args(false);
}

void AddDriverOptions(CLI::App& parser, CommandLine& commandLine) {
    LaunchOptions& launch = commandLine.launch;
    const auto setTime = [&launch](const std::string& text) {
        launch.localTime = WallClock::Parse(text);
        if (!launch.localTime) throw CLI::ValidationError("--now", "expected a time such as 2026-03-04T12:00:00");
    };
    const auto setInsets = [&launch](const std::string& text) {
        // Zero is allowed here, unlike in a size, for a screen with nothing cut off at an edge.
        const std::optional<Vec2i> insets = ParsePair(text, ',', 0, LARGEST_SIDE);
        if (!insets) throw CLI::ValidationError("--insets", "expected two numbers such as 60,30");
        launch.safeInsets = {.top = Vec2(*insets).x, .bottom = Vec2(*insets).y};
    };
    parser.add_option_function<std::string>("--now", setTime, "The local time at the start")->type_name("TIME");
    parser.add_option("--seed", launch.seed, "Seeds every generator that is otherwise unseeded")->type_name("N");
    parser.add_option_function<std::string>("--insets", setInsets, "Pixels outside the safe area")
        ->type_name("TOP,BOTTOM");
    parser.add_option("SCRIPT", commandLine.script, "The script; standard input when none is named")
        ->check(CLI::ExistingFile);
}

}  // namespace

int RunProgram(Program program, std::span<char*> arguments, const std::function<void(const CommandLine&)>& run) {
    GuardStandardStreams();
    ReserveHeap();
    const bool isGame = program == Program::GAME;
    CLI::App parser(isGame ? "Swipe, and paint the maze." : "Plays Daub from a script, without a window.",
                    isGame ? "daub" : "daub-drive");
    // The parser keeps references into this object and writes through them during `parse`, so it
    // has to outlive that call.
    CommandLine commandLine;
    AddCommonOptions(parser, commandLine.launch);
    if (!isGame) AddDriverOptions(parser, commandLine);

    const auto fail = [&parser](const std::exception& error, int status) {
        // Not fmt::print, which throws when the stream is closed.
        std::fputs(fmt::format("{}: {}\n", parser.get_name(), error.what()).c_str(), stderr);
        return status;
    };
    try {
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
        run(commandLine);
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        // Help and version requests arrive as exceptions too; `exit` prints their text and returns
        // 0. Success derives from ParseError, so it must be caught ahead of it.
        return parser.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return fail(error, STATUS_BAD_OPTIONS);
    } catch (const SettingError& error) {
        // Caught before std::exception, so that a bad setting found during the run still ends with
        // 2 and not 1.
        return fail(error, STATUS_BAD_OPTIONS);
    } catch (const std::exception& error) {
        return fail(error, STATUS_FAILED);
    }
}

}  // namespace Daub
