// Any line may be typed into the console, at any moment.
#include "framework/core/debug/debug_console.h"
#include "tools/fuzz/fuzz_target.h"
#include "tools/fuzz/fuzzed_game.h"

int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Daub::FuzzedGame::Current();
    return 0;
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Daub;
    FuzzedGame& game = FuzzedGame::Current();
    if (DebugConsole::Execute({reinterpret_cast<const char*>(data), size})) game.driver->Wait(0.05);
    game.Settle();
    game.watch.Check();
    return 0;
}
