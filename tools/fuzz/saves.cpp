// An input's first byte picks a save file and the rest is its content, which its owner then loads.
#include <numeric>

#include "framework/core/events/event_manager.h"
#include "framework/core/events/events.h"
#include "framework/core/save/game_save_manager.h"
#include "framework/cross_promotion/maelin_library.h"
#include "framework/daily/daily.h"
#include "framework/daily/daily_reward.h"
#include "framework/services/notifications/notification_save.h"
#include "tools/fuzz/fuzz_target.h"
#include "tools/fuzz/fuzzed_game.h"

namespace Daub {
namespace {

// Some files are loaded only at the start. The inputs whose bytes add up to a multiple of this get one.
constexpr unsigned INPUTS_PER_RESTART = 509;

void Reload(Driver& driver) {
    EventManager::Call<Events::DataStorage::CloudSaveLoaded>();
    NotificationSave::Load();
    MaelinLibrary().Load();
    driver.Step();
}

void TryContent(FuzzedGame& game, const std::string& name, const Bytes& content) {
    const bool restarts = std::accumulate(content.begin(), content.end(), 1U) % INPUTS_PER_RESTART == 0;
    if (restarts) {
        game.driver.reset();
        WriteFolder(game.dataDir.Path(), game.saves);
    } else {
        Internal::GameSaveManager::instance->Flush();
    }
    WriteFolder(game.dataDir.Path(), {{name, content}});
    if (restarts) {
        game.Restart();
        Daily::instance->dailyReward->Init();
    } else {
        Reload(*game.driver);
    }
    Internal::GameSaveManager::instance->Flush();
    WriteFolder(game.dataDir.Path(), {{name, game.saves.at(name)}});
}

}  // namespace
}  // namespace Daub

int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Daub::FuzzedGame::Current();
    return 0;
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Daub;
    if (size == 0) return 0;
    FuzzedGame& game = FuzzedGame::Current();
    const auto file = std::next(game.saves.begin(), static_cast<ptrdiff_t>(data[0] % game.saves.size()));
    TryContent(game, file->first, {data + 1, data + size});
    game.watch.Check();
    return 0;
}
