/*
 * Sorts links by how they begin. An unknown start is only logged, a known start without a host
 * brings up a short notice, and the rest go to the system's opener if outside effects are allowed.
 * Requests for a particular phone app end in an exception.
 */
#include "platform/desktop/desktop_links.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <SDL.h>

#include "engine/core/log.h"

namespace Daub {
namespace {

// Any other scheme could start a program or open a local file.
constexpr std::array<std::string_view, 5> ALLOWED_STARTS{"https://", "http://", "market://", "bazaar://", "myket://"};

Routine DestroyAfter(Ref<SceneObject> object, double seconds) {
    co_await WaitRealtime(seconds);
    object->Destroy();
}

}  // namespace

void DesktopLinks::OpenUrl(const std::string& url) {
    const auto start = std::ranges::find_if(ALLOWED_STARTS, [&url](auto allowed) { return url.starts_with(allowed); });
    if (start == ALLOWED_STARTS.end()) {
        Log::Info("No app takes the link {}", url);
    } else if (url.size() == start->size() || url[start->size()] == '/') {
        Log::Info("No address is set for the link {}", url);
        ShowNotice();
    } else {
        Log::Info("Open link {}", url);
        if (effects == OutsideEffects::CARRY_OUT && SDL_OpenURL(url.c_str()) != 0) {
            Log::Warning("Could not open {}: {}", url, SDL_GetError());
        }
    }
}

void DesktopLinks::StartActivity(const Intent& intent) {
    Log::Info("No app {} to {} {}", intent.package, intent.action == Intent::Action::EDIT ? "edit" : "view",
              intent.data);
    // This is the sole way out, so callers must be ready to catch it.
    throw std::runtime_error(intent.package + " is not installed");
}

void DesktopLinks::ShowNotice() {
    // One notice at a time; a repeated click starts the full duration again with a new one.
    if (notice) notice->DestroyNow();
    notice = noticeLayout().Persistent().Spawn();
    notice->Add<Component>().StartRoutine(DestroyAfter(notice, NOTICE_SECONDS));
}

}  // namespace Daub
