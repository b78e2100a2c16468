// Saves pictures of the running game as numbered files in the data folder's "Screenshots". The key P takes one.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Daub {

class ScreenshotManager final : public Component {
public:
    static inline Ref<ScreenshotManager> instance;

    // Does nothing while a capture is running.
    void Capture();
    bool IsCapturing() const { return capture.IsRunning(); }
    bool HasLastCaptureFailed() const { return failed; }
    // The full path of the last one that was saved, if any.
    const std::string& GetLastScreenshotPath() const { return currentScreenshotPath; }

    // A name that is free in that folder of the persistent data. Probes in strides, so a gap may be passed over.
    static std::string GetNextOutputFileName(const std::string& directoryPath, const std::string& namePrefix,
                                             const std::string& fileExtension);

private:
    void Start() override;
    Routine SaveScreenshot();

    RoutineHandle capture;
    std::string currentScreenshotPath;
    bool failed = false;
};

}  // namespace Daub
