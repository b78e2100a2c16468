// A fixture with a running engine, an empty scene and a data folder of its own, stepped at 60 frames a second.
#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/files/temp_dir.h"
#include "tests/support/log_capture.h"

namespace Daub {

class EngineTest : public testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    explicit EngineTest(std::vector<std::string> settings = {})
        : engine({.dataDir = dataDir.Path(), .settings = std::move(settings), .seed = 1}) {}

    void Step(int frames = 1, double frameSeconds = FRAME) {
        for (int i = 0; i < frames; ++i) {
            engine.SettleBackgroundWork();
            engine.Update(frameSeconds);
            engine.EndFrame();
        }
    }
    void RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds / FRAME))); }

    TempDir dataDir;
    LogCapture log;
    Engine engine;
};

}  // namespace Daub
