/*
 * Runs the share and Instagram actions as routines whose single handle, action, keeps a second one
 * from starting before the first has ended. Sharing first gets a picture into the persistent data,
 * either the icon or a new screenshot, and then passes its path with the texts to the share sheet.
 * Visiting the profile tries the app link first and uses gameLostFocus, which OnPause sets, to
 * tell whether the web page is needed.
 */
#include "framework/services/social/social_manager.h"

#include "framework/core/events/singleton.h"
#include "framework/core/startup/app.h"
#include "framework/core/utils/p_file.h"
#include "framework/services/analytics/analytics.h"
#include "framework/services/social/link_config.h"
#include "framework/services/social/link_text.h"
#include "framework/services/social/p_social.h"
#include "framework/services/social/screenshot_manager.h"
#include "platform/links.h"

namespace Daub {
namespace {

constexpr const char* ICON_ASSET = "Icon.jpg";
constexpr const char* ICON_COPY = "SharePictures/Icon.jpg";
constexpr float SHARE_DELAY = 0.2F;
// How long the Instagram app, or the browser, is given to take over.
constexpr float APP_TAKEOVER_TIME = 1;
constexpr float BROWSER_TAKEOVER_TIME = 0.5F;
constexpr float RETURN_DELAY = 0.3F;

std::string StoreLink() {
    const LinkConfig& links = Config<LinkConfig>();
    const std::string id = LinkText::Escape(links.packageId);
    switch (App::GetTargetStore()) {
        case App::Store::APP_STORE:
            return LinkText::ForWeb(links.appStoreHost, "/app/id" + LinkText::Escape(App::GetIOSAppId()));
        case App::Store::CAFE_BAZAAR: return LinkText::ForWeb(links.cafeBazaarHost, "/app/?id=" + id + "&ref=share");
        case App::Store::MYKET: return LinkText::ForWeb(links.myketHost, "/app/" + id + "/");
        case App::Store::GOOGLE_PLAY:
        // A build without a defined store shares the Google Play link, just as a Google Play build
        // does.
        case App::Store::UNDEFINED: break;
    }
    return LinkText::ForWeb(links.googlePlayHost, "/store/apps/details?id=" + id);
}

}  // namespace

void SocialManager::Awake() {
    Singleton::SetInstance(this, instance);
}

void SocialManager::ShareSimple() {
    if (IsInProgress()) return;
    Analytics::OnShare();
    action = StartRoutine(ShareIcon());
}

void SocialManager::ShareScreenshot() {
    if (IsInProgress()) return;
    Analytics::OnShare();
    action = StartRoutine(CaptureAndShare());
}

void SocialManager::OpenInstagram(std::function<void()> callback) {
    if (IsInProgress() || !HasInstagramProfile()) return;
    // Reported only after both guards, so ignored requests and a missing profile are not counted.
    Analytics::OnInstagram();
    action = StartRoutine(VisitProfile(std::move(callback)));
}

bool SocialManager::HasInstagramProfile() {
    return !App::GetInstagramId().empty() && !Config<LinkConfig>().instagramHost.empty();
}

std::string SocialManager::GetShareTitle() {
    return "Share " + Config<LinkConfig>().productName;
}

std::string SocialManager::GetShareSubject() {
    return Config<LinkConfig>().productName;
}

std::string SocialManager::GetShareText() {
    const std::string& name = Config<LinkConfig>().productName;
    std::string tag = name;
    // A hashtag ends at a space, so the spaces go: a product called "A B" gets the tag "#AB".
    std::erase(tag, ' ');
    return "Have you ever played " + name + "?\nDownload it for free from here:\n" + StoreLink() + "\n\n#" + tag;
}

Routine SocialManager::ShareIcon() {
    // Without the icon the action ends here and the share sheet does not open.
    if (!PFile::StreamingAssetExists(ICON_ASSET)) co_return;
    PFile::CopyFromStreamingToPersistent(ICON_ASSET, ICON_COPY);
    co_await WaitSeconds(SHARE_DELAY);
    Share(PFile::GetPersistentDataPath(ICON_COPY));
}

Routine SocialManager::CaptureAndShare() {
    co_await EndOfFrame();
    const Ref<ScreenshotManager> screenshots = ScreenshotManager::instance;
    // If a capture is already running, for instance from the P key, this call does nothing. The
    // loop then waits for that capture, and its picture is the one shared.
    screenshots->Capture();
    while (screenshots->IsCapturing()) co_await EndOfFrame();
    if (!screenshots->HasLastCaptureFailed()) Share(screenshots->GetLastScreenshotPath());
}

void SocialManager::Share(std::string picturePath) {
    PSocial::ShareImage(std::move(picturePath), GetShareTitle(), GetShareSubject(), GetShareText());
}

Routine SocialManager::VisitProfile(std::function<void()> callback) {
    const std::string& id = App::GetInstagramId();
    // Cleared just before the link is opened, so that an earlier pause is not mistaken for the app
    // taking over.
    gameLostFocus = false;
    Service<LinkOpener>().OpenUrl(LinkText::ForApp("instagram", "user", "username", id));
    co_await WaitRealtime(APP_TAKEOVER_TIME);
    // No pause during the first second means that no app came up, so the web page is opened
    // instead. The callback thus comes after 1 + 0.3 = 1.3 seconds with the app and after 1 + 0.5
    // + 0.3 = 1.8 seconds with the browser, in real time.
    if (!gameLostFocus) {
        const std::string path = "/" + LinkText::Escape(id) + "/";
        Service<LinkOpener>().OpenUrl(LinkText::ForWeb(Config<LinkConfig>().instagramHost, path));
        co_await WaitRealtime(BROWSER_TAKEOVER_TIME);
    }
    co_await WaitRealtime(RETURN_DELAY);
    if (callback) callback();
}

}  // namespace Daub
