// An ad card over the game. A rewarded one shows its "Video" part and counts down; an interstitial has nothing to
// wait for.
#pragma once

#include <functional>

#include "platform/desktop/modal_view.h"

namespace Daub {

class FullScreenAdView final : public ModalView {
public:
    enum class Kind { REWARDED, INTERSTITIAL };
    using Closed = std::function<void(bool watchedToTheEnd)>;

    static constexpr float VIDEO_SECONDS = 3;

    FullScreenAdView(Kind adKind, Closed closed) : kind(adKind), onClosed(std::move(closed)) {}

    Kind GetKind() const { return kind; }
    bool HasEnded() const { return ended; }

private:
    void OnOpen() override;
    void OnClose() override { onClosed(ended); }
    Routine PlayVideo();

    Kind kind;
    Closed onClosed;
    bool ended = false;
};

}  // namespace Daub
