/*
 * Probes a list of websites in a loop and blocks the game with a fading overlay while none can be
 * reached. The monitoring routine writes the connected flag; the Init handler reads it to decide
 * whether to cover the game, and a second routine waits on it to uncover the game again. Two
 * queries can limit the levels and sessions in which the overlay appears.
 */
#include "framework/services/connectivity/no_internet_overlay.h"

#include <list>

#include "engine/http/http_request.h"
#include "engine/tween/tweens.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/events/singleton.h"
#include "framework/core/startup/app.h"
#include "framework/services/sessions/session_manager.h"

namespace Daub {
namespace {

constexpr int MAX_SKIPPED = 100;

// Once in this many, for a query that answers how many to skip.
int Period(std::string_view query) {
    // An answer of 0 gives 1, which divides every number, and 2 gives 3, so only multiples of
    // three pass. The clamp and the added one keep the result between 1 and 101, never a zero
    // divisor.
    return std::clamp(MessageManager::AskInt(query, 0), 0, MAX_SKIPPED) + 1;
}

bool HasReachedItsSite(const HttpRequest& probe) {
    // Any finished outcome other than a connection error counts as reaching the site.
    return probe.IsDone() && probe.Response().result != HttpResponse::Result::CONNECTION_ERROR;
}

}  // namespace

ConnectivityConfig ConnectivityConfig::Read(ConfigReader& in) {
    ConnectivityConfig config{.websites = in.Strings("websites")};
    in.Require(std::ranges::all_of(config.websites, IsWebAddress), "websites", "must be http or https addresses");
    return config;
}

void NoInternetOverlay::Start() {
    Singleton::SetInstance(this, instance);
    overlay = Object().Child<CanvasGroup>("NoInternetCanvas/Elements");
    overlay->alpha = 0;
    overlay->blocksRaycasts = false;
    // Leaving here keeps the connected flag at its initial true, as no routine runs that could
    // change it.
    if (!App::RequireInternetConnection() || Config<ConnectivityConfig>().websites.empty()) return;
    EventManager::AddListener<Events::Core::Init>(this, &NoInternetOverlay::OnInit);
    StartRoutine(MonitorConnectivity());
}

bool NoInternetOverlay::ShouldShow() {
    // Both remainders must be zero. With answers of 2 and 1 the periods are 3 and 2: level 6 in
    // session 4 shows the overlay, level 7 does not.
    return MessageManager::AskInt("CommonLevel") % Period("NoInterentPopupLevel") == 0 &&
           SessionManager::instance->sessionNum % Period("NoInterentPopupSession") == 0;
}

void NoInternetOverlay::OnInit() {
    if (connected || !ShouldShow()) return;
    ShowOverlay();
    // One waiting routine is enough, so a further Init during the same outage does not add
    // another.
    if (!waiting.IsRunning()) waiting = StartRoutine(WaitForConnectivity());
}

void NoInternetOverlay::Fade(bool shown) {
    // Input is blocked or released at once, not at the end of the fade, and CanStartGame reads
    // this same flag.
    overlay->blocksRaycasts = shown;
    // A fade still running the other way would compete with the new one for the alpha.
    Tweens::Kill(*overlay);
    Tweens::Fade(*overlay, shown ? 1 : 0, FADE_DURATION).SetEase(Ease::LINEAR).Unscaled();
}

Routine NoInternetOverlay::MonitorConnectivity() {
    while (true) {
        try {
            co_await CheckConnectivity();
        } catch (const std::exception&) {
            // Being unable to ask must not lock the player out.
            connected = true;
        }
        co_await WaitRealtime(connected ? CONNECTED_MONITOR_INTERVAL : DISCONNECTED_RETRY_INTERVAL);
    }
}

Routine NoInternetOverlay::CheckConnectivity() {
    // A list leaves the requests already begun where they are while more are added.
    std::list<HttpRequest> probes;
    for (const std::string& website : Config<ConnectivityConfig>().websites) {
        // The first byte of the page is proof enough.
        probes.emplace_back(website, HttpOptions{.timeoutSeconds = CONNECTION_TIMEOUT, .maxBodySize = 0});
    }
    // Ends at the first site reached, or once all probes are done without success. One slow site
    // therefore cannot delay a good result, while a bad one needs every probe to finish.
    do {
        co_await NextFrame();
    } while (std::ranges::none_of(probes, HasReachedItsSite) && !std::ranges::all_of(probes, &HttpRequest::IsDone));
    connected = std::ranges::any_of(probes, HasReachedItsSite);
}

Routine NoInternetOverlay::WaitForConnectivity() {
    co_await WaitUntil([this] { return connected; });
    HideOverlay();
}

}  // namespace Daub
