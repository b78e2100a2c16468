// Promotes the maker's other games: decides when the card is shown between levels, and with which video.
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/cross_promotion/maelin_library.h"

namespace Daub {

class MaelinAd;
class MaelinDownloader;

class MaelinAdManager final : public Component {
public:
    static constexpr float CHECK_ADS_EXIST_INTERVAL = 0.2F;
    static constexpr float AD_DELAY = 0.25F;

    static inline Ref<MaelinAdManager> instance;

    // For screens that need the card out of the way. It stays active and its video goes on.
    static void ShowAd() { instance->SetCardVisible(true); }
    static void HideAd() { instance->SetCardVisible(false); }

    // The card that may come up before this level's first touch, for the view to keep clear of; null when none will.
    static const SceneObject* UpcomingCard();

    static void OnImpression(const MaelinAdData& shown);
    void OnClick(const MaelinAdData& shown);

private:
    void Awake() override;
    void Start() override;
    void Init();
    void OnInit();
    void OnStart();

    bool IsCardDue() const;
    Routine OfferCard();
    Routine ShowGameAd(MaelinAdData picked);
    void SetCardVisible(bool visible) const;

    MaelinLibrary library;
    // Only when online.
    Ref<MaelinDownloader> downloader;
    Ref<MaelinAd> ad;
    RoutineHandle cardRoutine;
    int initCount = 0;
    float timePassedFromInit = 0;
};

}  // namespace Daub
