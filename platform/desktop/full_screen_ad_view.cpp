/*
 * Opening an interstitial enables its continue button at once, while a rewarded ad keeps it off
 * until a countdown routine has run through. OnClose hands `ended` to the caller, so leaving a
 * rewarded ad early reports false.
 */
#include "platform/desktop/full_screen_ad_view.h"

#include <cmath>

#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Daub {

void FullScreenAdView::OnOpen() {
    ended = kind == Kind::INTERSTITIAL;
    Part("ContinueButton").SetActive(ended);
    OnClick("ContinueButton", [this] { Close(); });
    if (ended) return;
    Part("Rewarded").SetActive(false);
    StartRoutine(PlayVideo());
}

Routine FullScreenAdView::PlayVideo() {
    auto& seconds = Part("Seconds").Get<Text>();
    auto& progress = Part("Progress").Child<Image>("Fill");
    int shownSeconds = 0;
    for (float played = 0; played < VIDEO_SECONDS; played += Time::UnscaledDelta()) {
        const auto left = static_cast<int>(std::ceil(VIDEO_SECONDS - played));
        // The label is rewritten only when the rounded-up value changes: 3 at first, then 2 from
        // one second on.
        if (std::exchange(shownSeconds, left) != left) seconds.text = std::to_string(left);
        progress.fillAmount = played / VIDEO_SECONDS;
        co_await NextFrame();
    }
    progress.fillAmount = 1;
    Part("Countdown").SetActive(false);
    Part("Rewarded").SetActive(true);
    Part("ContinueButton").SetActive(true);
    ended = true;
}

}  // namespace Daub
