/*
 * Opens store pages and rating prompts for the store that the build targets. The store functions
 * build a link with LinkText and hand it to the platform's LinkOpener. For Bazaar and Myket they
 * go through TryStart, whose result decides whether a fallback follows. The in-app review takes
 * another path, as a routine on a temporary scene object that it removes itself.
 */
#include "framework/services/social/os.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/core/startup/app.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/services/social/link_config.h"
#include "framework/services/social/link_text.h"
#include "platform/in_app_review.h"
#include "platform/links.h"
#include "platform/services.h"

namespace Daub::Utils::OS {
namespace {

constexpr const char* CAFE_BAZAAR_PACKAGE = "com.farsitel.bazaar";
constexpr const char* MYKET_PACKAGE = "ir.mservices.market";

// Only there to run the review routine.
class Empty final : public Component {};

// Turns a thrown std::exception into false, so that the caller can fall back on a web page or a
// message.
bool TryStart(const Intent& intent) {
    try {
        Service<LinkOpener>().StartActivity(intent);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void OpenWebPage(std::string_view host, std::string_view path) {
    Service<LinkOpener>().OpenUrl(LinkText::ForWeb(host, path));
}

std::string DetailsLink(std::string_view scheme, std::string_view id) {
    return LinkText::ForApp(scheme, "details", "id", id);
}

void ShowMessage(const std::string& message) {
    UiManagerBase::main->Invoke("ShowMessage", {message});
}

bool Succeeded(const InAppReview::Operation& operation) {
    if (operation.error) Log::Error("Google Play rate error: {}", *operation.error);
    return !operation.error;
}

// Works in two stages, request and launch, each polled once a frame. The launch needs the
// reviewInfo of the request, so it starts only if the request left no error. A failure in either
// stage is logged and still reaches the Destroy at the end, or the temporary object would stay in
// the scene.
Routine LaunchReviewFlow(InAppReview* client, Ref<SceneObject> temp) {
    co_await NextFrame();
    co_await NextFrame();
    const auto request = client->RequestReviewFlow();
    while (!request->isDone) co_await NextFrame();
    if (Succeeded(*request)) {
        const auto launch = client->LaunchReviewFlow(request->reviewInfo);
        while (!launch->isDone) co_await NextFrame();
        if (Succeeded(*launch)) co_await NextFrame();
    }
    temp->Destroy();
}

}  // namespace

void OpenStorePage(std::string_view gameStoreSuffix) {
    const LinkConfig& links = Config<LinkConfig>();
    // For a suffix that escaping leaves as it is, such as "a.b", Bazaar's page becomes "/app/a.b/"
    // and Myket's "/app/a.b".
    const std::string webPath = "/app/" + LinkText::Escape(gameStoreSuffix);
    switch (App::GetTargetStore()) {
        case App::Store::GOOGLE_PLAY: Service<LinkOpener>().OpenUrl(DetailsLink("market", gameStoreSuffix)); break;
        case App::Store::CAFE_BAZAAR:
            if (!TryStart({Intent::Action::VIEW, DetailsLink("bazaar", gameStoreSuffix), CAFE_BAZAAR_PACKAGE})) {
                OpenWebPage(links.cafeBazaarHost, webPath + "/");
            }
            break;
        case App::Store::MYKET:
            if (!TryStart({Intent::Action::VIEW, DetailsLink("myket", gameStoreSuffix), MYKET_PACKAGE})) {
                OpenWebPage(links.myketHost, webPath);
            }
            break;
        case App::Store::APP_STORE:
        case App::Store::UNDEFINED: break;
    }
}

void OpenRatePage(bool seamless) {
    if (seamless) {
        ShowInAppRateOffer();
        return;
    }
    const std::string& id = Config<LinkConfig>().packageId;
    switch (App::GetTargetStore()) {
        case App::Store::GOOGLE_PLAY: Service<LinkOpener>().OpenUrl(DetailsLink("market", id)); break;
        case App::Store::CAFE_BAZAAR:
            // Rating sends EDIT here, while opening the store page sends VIEW with the same kind
            // of link. If it fails, the player gets a message and no web page.
            if (!TryStart({Intent::Action::EDIT, DetailsLink("bazaar", id), CAFE_BAZAAR_PACKAGE})) {
                ShowMessage("Bazaar is not installed on your device");
            }
            break;
        case App::Store::MYKET:
            if (!TryStart({Intent::Action::VIEW, LinkText::ForApp("myket", "comment", "id", id), MYKET_PACKAGE})) {
                ShowMessage("Myket is not installed on your device");
            }
            break;
        case App::Store::APP_STORE:
        case App::Store::UNDEFINED: break;
    }
}

void ShowInAppRateOffer() {
    InAppReview& client = Service<InAppReview>();
    SceneObject& temp = SceneObject::Create("Temp");
    // The routine runs on a component of the very object it destroys, so nothing here has to keep
    // track of either.
    temp.Add<Empty>().StartRoutine(LaunchReviewFlow(&client, temp));
}

bool IsGameInstalled(std::string_view /*packageName*/) {
    return false;
}

}  // namespace Daub::Utils::OS
