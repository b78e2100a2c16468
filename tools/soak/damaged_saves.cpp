#include <algorithm>

#include "tools/soak/dice.h"
#include "tools/soak/soak.h"
#include "tools/soak/trial_game.h"

namespace Daub {
namespace {

constexpr size_t MOST_CHANGES = 6;
// Counts, levels and times go wrong at their extremes.
constexpr uint8_t TELLING_BYTES[] = {0x00, 0x01, 0x7F, 0x80, 0xFF};

bool IsInCloud(const std::string& name) {
    return name.starts_with("cloud/");
}

// A backup is read only in place of an empty file, and then as that file would be.
bool IsWorthDamaging(const FolderImage::value_type& file) {
    return !file.second.empty() && !file.first.ends_with(".bin1");
}

// The cloud's files count on a new installation, and the local ones while the player is signed out.
void ProveWith(const FolderImage& saves, bool fromCloud, const std::string& damage) {
    FolderImage installed = fromCloud ? saves : SignedOut(saves);
    if (fromCloud) std::erase_if(installed, [](const auto& file) { return file.first.starts_with("Saves/"); });
    const TempDir dataDir;
    WriteFolder(dataDir.Path(), installed);
    Log::Info("Starting with {}", damage);
    ProvePlayable(dataDir.Path(), FaultWatch::Faults::EXCEPTIONS);
}

void Scramble(Bytes& content, Dice& dice) {
    for (size_t changes = 1 + dice.Below(MOST_CHANGES); changes > 0; --changes) {
        const size_t start = dice.Below(content.size());
        const size_t length = std::min(dice.OneIn(3) ? sizeof(int32_t) : 1, content.size() - start);
        const auto value = dice.OneIn(2) ? dice.Pick(TELLING_BYTES) : static_cast<uint8_t>(dice.Below(256));
        std::fill_n(&content[start], length, value);
    }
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
        ProveWith(saves, dice.OneIn(4), fmt::format("the changed bytes of round {}", round));
    }
    fmt::print("scramble {}: a level was won in each of {} rounds\n", seed, rounds);
}

}  // namespace Daub
