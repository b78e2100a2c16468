// The card that plays another game's video between levels. A tap opens that game's store page.
#pragma once

#include <optional>

#include "engine/video/video_player.h"
#include "framework/cross_promotion/maelin_ad_data.h"

namespace Daub {

class MaelinAd final : public Component {
public:
    // Begins to prepare the video, while the card is still inactive.
    void Init(const MaelinAdData& ad);
    VideoPlayer& Player() const;
    void Show();
    void OnClick();

private:
    Routine AwaitImpression();
    void ReportImpression();

    std::optional<MaelinAdData> maelinAdData;
    bool impressionComplete = false;
};

}  // namespace Daub
