/*
 * Decides when to ask for a rating and when the Instagram offer is due, and keeps both schedules
 * in one save file. The rating page is opened from here after the init event, and the offer is
 * then switched off. For Instagram, this class only answers whether the offer is due and takes the
 * reports that it was shown or accepted, which move the schedule on or end it.
 */
#include "framework/services/social/offer_manager.h"

#include "framework/core/events/event_manager.h"
#include "framework/core/save/game_save.h"
#include "framework/core/startup/app.h"
#include "framework/core/startup/resource_manager.h"
#include "framework/progression/level_manager.h"
#include "framework/progression/progression.h"
#include "framework/services/ads/ad_manager.h"
#include "framework/services/social/os.h"
#include "framework/services/social/social_manager.h"

namespace Daub {
namespace {

constexpr float RATE_OFFER_DELAY = 0.3F;

int CurrentLevel() {
    return LevelManager::instance->commonLevelNumber;
}

}  // namespace

void OfferManager::Start() {
    Singleton::SetInstance(this, instance);
    ResourceManager::AddToLoadingQueue(this, &OfferManager::Init);
    EventManager::AddListener<Events::Core::Init>(this, &OfferManager::OnInit);
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &OfferManager::Load);
}

void OfferManager::Load() {
    // Reset first, so that fields which an older file lacks get their defaults and keep nothing
    // from before a cloud save.
    state = {};
    if (!GameSave::Exists(SAVE_FILE_NAME)) {
        state.nextRateOfferTryLevel = Progression::instance->config.rateOfferLevel;
        Save();
        return;
    }
    GameSave save(GameSave::Type::READ);
    save.Load(SAVE_FILE_NAME);
    state.shouldTryToShowRateOffer = save.ReadBool();
    state.nextRateOfferTryLevel = save.ReadInt();
    // Later versions add their fields at the end, so an older file is read up to where it stops.
    if (save.GetVersion() >= 1) {
        state.reservedFlag = save.ReadBool();
        state.reservedLevel = save.ReadInt();
    }
    if (save.GetVersion() >= 2) {
        state.shouldTryToShowInstagramOffer = save.ReadBool();
        state.nextInstagramOfferTryLevel = save.ReadInt();
    }
}

void OfferManager::Save() const {
    GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
    save.WriteBool(state.shouldTryToShowRateOffer);
    save.WriteInt(state.nextRateOfferTryLevel);
    save.WriteBool(state.reservedFlag);
    save.WriteInt(state.reservedLevel);
    save.WriteBool(state.shouldTryToShowInstagramOffer);
    save.WriteInt(state.nextInstagramOfferTryLevel);
    save.Save(SAVE_FILE_NAME);
}

// Holds back while an interstitial ad is due, so that the two do not come together.
bool OfferManager::ShouldShowRateOffer(int currentLevel) const {
    return !App::IsRecordMode() && state.shouldTryToShowRateOffer && !AdManager::instance->ShouldShowInterstitialAd() &&
           currentLevel >= state.nextRateOfferTryLevel;
}

void OfferManager::OnRateOfferAccepted() {
    if (std::exchange(state.shouldTryToShowRateOffer, false)) Save();
}

void OfferManager::OnInit() {
    if (ShouldShowRateOffer(CurrentLevel())) StartRoutine(ShowRateOffer());
}

Routine OfferManager::ShowRateOffer() {
    // Marked as accepted and saved before the wait, so the offer does not return even if the app
    // is closed before the page opens.
    OnRateOfferAccepted();
    co_await WaitRealtime(RATE_OFFER_DELAY);
    Utils::OS::OpenRatePage(true);
}

bool OfferManager::ShouldShowInstagramOffer() const {
    return !App::IsRecordMode() && SocialManager::HasInstagramProfile() && state.shouldTryToShowInstagramOffer &&
           CurrentLevel() >= state.nextInstagramOfferTryLevel;
}

// Moves the schedule on after a showing. A first offer seen no later than the latest first level
// leads to the second level; otherwise a planned level still below the second ends the offers.
// From the second level on, each showing adds the long-term interval to the planned level, not to
// the current one.
void OfferManager::OnShowInstagramOffer() {
    if (!state.shouldTryToShowInstagramOffer) return;
    int& nextLevel = state.nextInstagramOfferTryLevel;
    if (nextLevel == INSTAGRAM_OFFER_FIRST_LEVEL && CurrentLevel() <= INSTAGRAM_OFFER_LATEST_FIRST_LEVEL) {
        nextLevel = INSTAGRAM_OFFER_SECOND_LEVEL;
    } else if (nextLevel < INSTAGRAM_OFFER_SECOND_LEVEL) {
        state.shouldTryToShowInstagramOffer = false;
    } else {
        nextLevel += INSTAGRAM_OFFER_LONG_TERM_INTERVAL;
    }
    Save();
}

void OfferManager::OnInstagramOfferAccepted() {
    state.shouldTryToShowInstagramOffer = false;
    Save();
}

}  // namespace Daub
