#include <algorithm>
#include <cstring>

#include "tools/driver/game_moves.h"
#include "tools/soak/random_player.h"
#include "tools/soak/soak.h"
#include "tools/soak/trial_game.h"

namespace Daub {
namespace {

constexpr size_t MOST_CHANGES = 6;
// Counts, levels and times go wrong at their extremes.
constexpr int32_t EXTREMES[] = {0, 1, -1, INT32_MIN, INT32_MAX, INT32_MAX - 1};
constexpr int ACTIONS_AFTER_WIN = 80;

bool IsInCloud(const std::string& name) {
    return name.starts_with("cloud/");
}

// A backup is read only in place of an empty file, and then as that file would be.
bool IsWorthDamaging(const FolderImage::value_type& file) {
    return !file.second.empty() && !file.first.ends_with(".bin1");
}

// The cloud's files count on a new installation, and the local ones while the player is signed out.
void ProveWith(const FolderImage& saves, bool fromCloud, const std::string& damage,
               const AfterWin& afterWin = nullptr) {
    FolderImage installed = fromCloud ? saves : SignedOut(saves);
    if (fromCloud) std::erase_if(installed, [](const auto& file) { return file.first.starts_with("Saves/"); });
    const TempDir dataDir;
    WriteFolder(dataDir.Path(), installed);
    Log::Info("Starting with {}", damage);
    ProvePlayable(dataDir.Path(), FaultWatch::Faults::EXCEPTIONS, afterWin);
}

void Scramble(Bytes& content, Dice& dice) {
    for (size_t changes = 1 + dice.Below(MOST_CHANGES); changes > 0; --changes) {
        const size_t at = dice.Below(content.size());
        if (dice.OneIn(2)) {
            content[at] = static_cast<uint8_t>(dice.Below(256));
        } else {
            const size_t start = dice.OneIn(2) ? at : at - at % sizeof(int32_t);
            std::memcpy(&content[start], &dice.Pick(EXTREMES), std::min(sizeof(int32_t), content.size() - start));
        }
    }
}

// What was loaded may do its harm only on the screen that shows it.
void Explore(Driver& driver, Dice& dice) {
    RandomPlayer player(driver, dice, false);
    for (int action = 0; action < ACTIONS_AFTER_WIN; ++action) player.Act();
    FindAndWinALevel(driver);
}

}  // namespace

void CutSaves(uint32_t first, int64_t stride) {
    const FolderImage whole = VeteranSaves();
    int64_t index = 0;
    int tried = 0;
    for (const auto& file : whole) {
        // JSON that is cut anywhere is refused whole, so a few lengths stand for all.
        const size_t step = file.first.ends_with(".json") ? 1 + file.second.size() / 16 : 1;
        for (size_t length = 0; IsWorthDamaging(file) && length < file.second.size(); length += step) {
            if (index++ % stride != first) continue;
            FolderImage saves = whole;
            saves[file.first].resize(length);
            ProveWith(saves, IsInCloud(file.first), fmt::format("{} cut to {} bytes", file.first, length));
            ++tried;
        }
    }
    if (tried == 0) throw DriverError("there is no such cut");
    fmt::print("cut {}: a level was won after each of {} cuts, of {} in all\n", first, tried, index);
}

void ScrambleSaves(uint32_t seed, int64_t rounds) {
    const FolderImage whole = VeteranSaves();
    Dice dice(seed);
    for (int64_t round = 0; round < rounds; ++round) {
        FolderImage saves = whole;
        for (auto& file : saves) {
            if (IsWorthDamaging(file) && dice.OneIn(2)) Scramble(file.second, dice);
        }
        ProveWith(saves, dice.OneIn(4), fmt::format("the changed bytes of round {}", round),
                  [&dice](Driver& driver) { Explore(driver, dice); });
    }
    fmt::print("scramble {}: a level was won in each of {} rounds\n", seed, rounds);
}

}  // namespace Daub
