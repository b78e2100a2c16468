/*
 * Takes screenshots one at a time in a routine that picks a free numbered name, requests the
 * capture and waits until it is no longer pending. The outcome is left in two fields, the failure
 * flag and the last saved path, which callers should read once IsCapturing is false.
 */
#include "framework/services/social/screenshot_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/files/disk.h"
#include "engine/render/screen_capture.h"
#include "framework/core/debug/debug_shortcuts.h"
#include "framework/core/events/singleton.h"
#include "framework/core/utils/p_file.h"

namespace Daub {
namespace {

constexpr const char* SCREENSHOT_DIRECTORY_NAME = "Screenshots";
constexpr const char* SCREENSHOT_FILE_NAME_PREFIX = "Screenshot-";
constexpr const char* SCREENSHOT_FILE_EXTENSION = ".png";
constexpr int OUTPUT_FILE_NAME_START_INDEX = 1;
constexpr int OUTPUT_FILE_CHECK_EXISTING_CHUNK_SIZE = 10;
constexpr float SETTLE_TIME = 0.3F;

bool CheckCreateDirectory(const std::string& folder) {
    if (Disk::CreateFolders(folder)) return true;
    Log::Error("Could not create the folder {}", folder);
    return false;
}

}  // namespace

void ScreenshotManager::Start() {
    Singleton::SetInstance(this, instance);
    DebugShortcuts::Add(KeyboardKey::P, "Take screenshot", [self = Ref(this)] { self->Capture(); });
}

void ScreenshotManager::Capture() {
    if (!IsCapturing()) capture = StartRoutine(SaveScreenshot());
}

Routine ScreenshotManager::SaveScreenshot() {
    // Failure is assumed until the very end, so each early co_return reports it without further
    // code. The path of the last good screenshot survives a failed attempt.
    failed = true;
    const std::string folder = PFile::GetPersistentDataPath(SCREENSHOT_DIRECTORY_NAME);
    if (!CheckCreateDirectory(folder)) co_return;
    const std::string path =
        folder + "/" +
        GetNextOutputFileName(SCREENSHOT_DIRECTORY_NAME, SCREENSHOT_FILE_NAME_PREFIX, SCREENSHOT_FILE_EXTENSION);
    const auto status = ScreenCapture::Request(path);
    while (*status == ScreenCapture::Status::PENDING) co_await EndOfFrame();
    if (*status == ScreenCapture::Status::FAILED) co_return;

    co_await WaitRealtime(SETTLE_TIME);
    currentScreenshotPath = path;
    failed = false;
}

std::string ScreenshotManager::GetNextOutputFileName(const std::string& directoryPath, const std::string& namePrefix,
                                                     const std::string& fileExtension) {
    const auto nameOf = [&](int number) { return namePrefix + std::to_string(number) + fileExtension; };
    const auto isTaken = [&](int number) { return PFile::PersistentDataExists(directoryPath + "/" + nameOf(number)); };

    // Strides of ten find the rough end of the numbering, then single steps find the exact one.
    // With 1 to 14 taken, the probes are 1, 11 and 21; 21 is free, so the search goes back to 12
    // and stops at 15. With no files, 1 is free at once, and 1 - 9 = -8 is raised to 1 again.
    int number = OUTPUT_FILE_NAME_START_INDEX;
    while (isTaken(number)) number += OUTPUT_FILE_CHECK_EXISTING_CHUNK_SIZE;
    number = std::max(number - (OUTPUT_FILE_CHECK_EXISTING_CHUNK_SIZE - 1), OUTPUT_FILE_NAME_START_INDEX);
    while (isTaken(number)) ++number;
    return nameOf(number);
}

}  // namespace Daub
