/*
 * Holds one ad from Init until it is tapped, plays its video, and reports to the manager. An
 * impression counts after a second of real time or at a tap, whichever comes first, and once per
 * showing.
 */
#include "framework/cross_promotion/maelin_ad.h"

#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "framework/cross_promotion/maelin_ad_manager.h"

namespace Daub {
namespace {

constexpr double IMPRESSION_SECONDS = 1;

}  // namespace

void MaelinAd::Init(const MaelinAdData& ad) {
    maelinAdData = ad;
    Player().Prepare(MaelinLibrary::GetAdFileLocation(ad.adId).value_or(""));
    Player().Object().Get<RawImage>().texture = Player().TargetTexture();
}

VideoPlayer& MaelinAd::Player() const {
    return Object().Child<VideoPlayer>("VideoParent/Video");
}

void MaelinAd::Show() {
    StopAllRoutines();
    impressionComplete = false;
    Text& name = Object().Child<Text>("Name");
    name.richText = false;
    name.text = maelinAdData.value().gameName;
    Player().Play();
    StartRoutine(AwaitImpression());
}

void MaelinAd::OnClick() {
    if (!maelinAdData) return;
    // Must precede the exchange below, which empties the data that the report needs. After that, a
    // second tap or the waiting routine finds no ad and does nothing.
    ReportImpression();
    MaelinAdManager::instance->OnClick(*std::exchange(maelinAdData, std::nullopt));
}

Routine MaelinAd::AwaitImpression() {
    co_await WaitRealtime(IMPRESSION_SECONDS);
    ReportImpression();
}

void MaelinAd::ReportImpression() {
    if (maelinAdData && !std::exchange(impressionComplete, true)) MaelinAdManager::OnImpression(*maelinAdData);
}

}  // namespace Daub
