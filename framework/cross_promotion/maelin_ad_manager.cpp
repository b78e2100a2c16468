/*
 * Runs one routine per level that offers the card: it finds the card, checks whether it is due,
 * picks a video and waits until that can play. The Init event starts the routine, and the Start
 * event stops it and puts the card away. The library chooses the videos and is told of showings
 * and taps, while the downloader, present only when online, is polled as long as it may still
 * deliver one. UpcomingCard applies the same due check ahead of time.
 */
#include "framework/cross_promotion/maelin_ad_manager.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/events/singleton.h"
#include "framework/core/startup/app.h"
#include "framework/core/startup/resource_manager.h"
#include "framework/core/time/game_time.h"
#include "framework/cross_promotion/maelin_ad.h"
#include "framework/cross_promotion/maelin_analytics.h"
#include "framework/cross_promotion/maelin_config.h"
#include "framework/cross_promotion/maelin_downloader.h"
#include "framework/services/ads/ad_manager.h"
#include "framework/services/social/os.h"

namespace Daub {
namespace {

MaelinAd* FindCard() {
    const SceneObject* canvas = World::Current().FindActive("Canvas");
    return canvas ? canvas->FindInChildren<MaelinAd>(Search::ALL) : nullptr;
}

}  // namespace

void MaelinAdManager::Awake() {
    Singleton::SetInstance(this, instance);
}

void MaelinAdManager::Start() {
    // When the feature is disabled, Init is not queued, so there are no listeners and no card is
    // offered.
    if (Config<MaelinConfig>().enable) ResourceManager::AddToLoadingQueue(this, &MaelinAdManager::Init);
}

void MaelinAdManager::Init() {
    EventManager::AddListener<Events::Core::Init>(this, &MaelinAdManager::OnInit);
    EventManager::AddListener<Events::Progression::Start>(this, &MaelinAdManager::OnStart);
    library.Load();
    if (!Config<MaelinConfig>().online) return;
    downloader = Object().Add<MaelinDownloader>(library);
    downloader->Begin();
}

void MaelinAdManager::OnInit() {
    // Counted before the routine starts, because IsCardDue reads the number of the current level
    // from it.
    ++initCount;
    // A level that was never begun may have left one waiting.
    cardRoutine.Stop();
    cardRoutine = StartRoutine(OfferCard());
}

void MaelinAdManager::OnStart() {
    cardRoutine.Stop();
    if (ad) ad->Object().SetActive(false);
}

const SceneObject* MaelinAdManager::UpcomingCard() {
    if (!instance || !instance->IsCardDue()) return nullptr;
    // A download in progress is enough, since OfferCard waits for its result. The card may
    // therefore still fail to appear.
    const bool mayHaveVideo =
        instance->library.HasAdToShow() || (instance->downloader && instance->downloader->IsDownloading());
    if (!mayHaveVideo) return nullptr;
    // The routine may not have found the card yet, so it is looked up here without being stored.
    const MaelinAd* card = instance->ad ? instance->ad.Get() : FindCard();
    return card ? &card->Object() : nullptr;
}

bool MaelinAdManager::IsCardDue() const {
    if (!App::IsCrossPromotionEnabled() || App::IsRecordMode()) return false;
    const bool takesTurnsWithBanner = App::GetTargetStore() == App::Store::GOOGLE_PLAY && App::AreBannerAdsEnabled();
    // An increment of 0 leaves the count itself as the remainder, so the banner always has its turn.
    const int increment = App::GetCrossPromotionLevelIncrement();
    // With an increment of 3 the card is due at the third, sixth and ninth level, and the banner
    // has the others. Without a banner to share with, it is due at every level.
    return !takesTurnsWithBanner || (increment != 0 && initCount % increment == 0);
}

Routine MaelinAdManager::OfferCard() {
    // The assignment inside the condition is intended: it looks for the card again each time until
    // one is found, and keeps it for later levels.
    co_await WaitUntil([this] { return ad || (ad = FindCard()); });
    ad->Object().SetActive(false);
    // The screen that hid the card may have ended with the level instead of being closed.
    SetCardVisible(true);
    if (!IsCardDue()) co_return;

    timePassedFromInit = 0;
    std::optional<MaelinAdData> picked;
    while (!(picked = library.GetNextAdForShow())) {
        // Nothing to show and nothing on its way ends the offer for this level.
        if (!downloader || !downloader->IsDownloading()) co_return;
        co_await WaitRealtime(CHECK_ADS_EXIST_INTERVAL);
        // Time spent polling counts towards AD_DELAY: after two rounds 0.4 seconds have passed,
        // and ShowGameAd skips its own delay of 0.25.
        timePassedFromInit += CHECK_ADS_EXIST_INTERVAL;
    }
    co_await WaitUntil(AdManager::IsLessAggressiveAdsDelayOver);
    co_await ShowGameAd(*picked);
}

// The ad is taken by value, so the coroutine has its own copy across its waits.
Routine MaelinAdManager::ShowGameAd(MaelinAdData picked) {
    MaelinAnalytics::OnMaelinAdReady(picked.gameId, picked.adId);
    ad->Init(picked);
    co_await NextFrame();
    co_await WaitUntil([] { return !MessageManager::AskBool("IsRoadMapVisible"); });
    while (timePassedFromInit < AD_DELAY) {
        timePassedFromInit += GameTime::UnscaledDeltaTime();
        co_await EndOfFrame();
    }
    co_await WaitUntil([this] { return !ad->Player().IsPreparing(); });
    // A video that fails leaves the card inactive and is not reported to the library as shown.
    if (!ad->Player().CanPlay()) {
        Log::Warning("The video \"{}\" cannot be played", picked.adId);
        co_return;
    }
    library.OnShown(picked);
    ad->Object().SetActive(true);
    ad->Show();
}

void MaelinAdManager::SetCardVisible(bool visible) const {
    if (!ad) return;
    auto& group = ad->Object().Get<CanvasGroup>();
    group.alpha = visible ? 1 : 0;
    // Without this, the invisible card would still catch taps, as it stays active.
    group.blocksRaycasts = visible;
}

void MaelinAdManager::OnImpression(const MaelinAdData& shown) {
    MaelinAnalytics::OnMaelinAdImpression(shown.gameId, shown.adId);
}

void MaelinAdManager::OnClick(const MaelinAdData& shown) {
    // The tap is recorded and the card put away before the store page opens, as that may send the
    // game to the background.
    library.OnClicked(shown);
    MaelinAnalytics::OnMaelinAdClick(shown.gameId, shown.adId);
    ad->Object().SetActive(false);
    Utils::OS::OpenStorePage(shown.gameStoreSuffix);
}

}  // namespace Daub
