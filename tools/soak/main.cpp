/*
 * Runs one trial from the command line: the first word picks it and the other two are its numbers.
 * A trial that returns gives exit code 0, while anything it throws is printed to stderr and gives
 * 1. Wrong usage and unreadable numbers end the same way, since they throw too.
 */
#include <cstdio>
#include <map>
#include <vector>

#include <fmt/core.h>

#include "tools/soak/soak.h"

int main(int argc, char** argv) {
    using namespace Daub;
    const std::map<std::string, void (*)(uint32_t, int64_t)> trials = {
        {"play", PlayAtRandom},
        {"kill", KillWhileSaving},
        {"full-disk", KillWhileSavingToFullDisk},
        {"cut", CutSaves},
        {"scramble", ScrambleSaves},
        {"kill-pause", KillWhilePausedInABonusLevel},
        {"kill-spin", KillWhileSpinning},
    };
    const std::vector<std::string> words(argv + 1, argv + argc);
    try {
        // Kept out of the table because it takes a folder, not two numbers.
        if (words.size() == 2 && words[0] == "seeds") {
            WriteFuzzSeeds(words[1]);
        } else if (words.size() == 3 && trials.contains(words[0]) && std::stoll(words[2]) > 0) {
            trials.at(words[0])(std::stoul(words[1]), std::stoll(words[2]));
        } else {
            throw std::invalid_argument(
                "expected play SEED FRAMES, kill SEED KILLS, full-disk SEED KILLS, kill-pause SEED KILLS, "
                "kill-spin SEED KILLS, cut FIRST STRIDE, scramble SEED ROUNDS or seeds FOLDER");
        }
        return 0;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "daub-soak: {}\n", fault.what());
        return 1;
    }
}
