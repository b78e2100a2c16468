/*
 * Simulates an ad network inside the program. A load is a timed wait in a routine on a shared host
 * object, and when it ends the client's conditions decide whether the ad is filled; the outcome
 * reaches the game through the ad's callbacks. A loaded ad is good for one showing, so each Show
 * needs a finished Load before it. Rewarded and interstitial ads compete for the client's one
 * full-screen slot, while a banner keeps a strip of its own.
 */
#include "platform/desktop/desktop_ads.h"

#include "platform/services.h"

namespace Daub {
namespace {

Routine RunAfter(double seconds, std::function<void()> action) {
    co_await WaitRealtime(seconds);
    action();
}

}  // namespace

// The loading that all three kinds share.
template <class Interface>
class DesktopAds::LocalAd : public Interface, public std::enable_shared_from_this<LocalAd<Interface>> {
public:
    explicit LocalAd(DesktopAds& owner) : client(owner) {}

    void Load(const AdRequest& /*request*/) final {
        state = State::LOADING;
        // The pointer in the action keeps the ad alive until the wait ends, even if the game has
        // let go of it.
        client.After(client.conditions.loadSeconds, [self = this->shared_from_this()] { self->FinishLoading(); });
    }

protected:
    // Answers whether there was a loaded ad to use up. A load that is under way is dropped.
    bool Spend() { return std::exchange(state, State::EMPTY) == State::LOADED; }
    virtual void OnFilled() {}

    DesktopAds& client;

private:
    enum class State { EMPTY, LOADING, LOADED };

    void FinishLoading() {
        // Spending the ad in the meantime leaves it EMPTY, so the dropped load ends here without a
        // callback. When two loads overlap, the first wait to end settles the state and the later
        // one stops here.
        if (state != State::LOADING) return;
        // Read at the end of the wait, so a change of conditions during the load still counts.
        if (client.conditions.hasFill) {
            // Set before the callbacks, so that onLoaded may call Show at once.
            state = State::LOADED;
            OnFilled();
            this->onLoaded();
        } else {
            state = State::EMPTY;
            this->onFailedToLoad();
        }
    }

    State state = State::EMPTY;
};

class DesktopAds::Rewarded final : public LocalAd<RewardedAd> {
public:
    using LocalAd::LocalAd;

    void Show() override {
        // The reward waits for the close, so that the game does not celebrate it behind the card.
        const auto close = [self = shared_from_this()](bool watchedToTheEnd) {
            if (watchedToTheEnd) self->onUserEarnedReward();
            self->onClosed();
        };
        // The ad is used up before the showing is tried, so after a refusal the game has to load
        // again. The close action holds the ad itself, which therefore lives as long as the card
        // keeps that action.
        if (!Spend() || !client.ShowFullScreen(FullScreenAdView::Kind::REWARDED, close)) onFailedToShow();
    }
};

class DesktopAds::Interstitial final : public LocalAd<InterstitialAd> {
public:
    using LocalAd::LocalAd;

    void Show() override {
        // Without a loaded ad, or when the showing is refused, nothing happens and no callback
        // tells of it.
        if (Spend()) client.ShowFullScreen(FullScreenAdView::Kind::INTERSTITIAL, [](bool /*watchedToTheEnd*/) {});
    }
    void Destroy() override { Spend(); }
};

class DesktopAds::Banner final : public LocalAd<BannerView> {
public:
    using LocalAd::LocalAd;

    void Hide() override {
        // There is no strip before the first fill.
        if (strip) strip->SetActive(false);
    }
    void Destroy() override {
        Spend();
        if (strip) strip->DestroyNow();
    }

private:
    void OnFilled() override { strip = client.layouts.banner().Persistent().Spawn(); }

    Ref<SceneObject> strip;
};

DesktopAds& DesktopAds::Current() {
    // The cast to a reference throws std::bad_cast when the service is of another class.
    return dynamic_cast<DesktopAds&>(Service<AdsClient>());
}

const FullScreenAdView* DesktopAds::Showing() const {
    return fullScreen && fullScreen->IsActiveAndEnabled() ? fullScreen.Get() : nullptr;
}

void DesktopAds::Initialize(std::function<void()> onComplete) {
    After(conditions.initializeSeconds, std::move(onComplete));
}

std::shared_ptr<RewardedAd> DesktopAds::CreateRewardedAd(const std::string& /*unitId*/) {
    return std::make_shared<Rewarded>(*this);
}

std::shared_ptr<InterstitialAd> DesktopAds::CreateInterstitialAd(const std::string& /*unitId*/) {
    return std::make_shared<Interstitial>(*this);
}

std::shared_ptr<BannerView> DesktopAds::CreateBottomBanner(const std::string& /*unitId*/) {
    return std::make_shared<Banner>(*this);
}

void DesktopAds::After(double seconds, std::function<void()> action) {
    if (!routineHost) routineHost = Node("DesktopAds").Persistent().Spawn().Add<Component>();
    routineHost->StartRoutine(RunAfter(seconds, std::move(action)));
}

bool DesktopAds::ShowFullScreen(FullScreenAdView::Kind kind, FullScreenAdView::Closed onClosed) {
    if (conditions.showing == Conditions::Showing::THROWS) throw std::runtime_error("The ad could not be started");
    // One full-screen ad at a time: a second is refused while the first is up, and its onClosed is
    // not called.
    if (conditions.showing == Conditions::Showing::FAILS || Showing()) return false;
    const auto& layout = kind == FullScreenAdView::Kind::REWARDED ? layouts.rewarded : layouts.interstitial;
    fullScreen = layout().Spawn().Add<FullScreenAdView>(kind, std::move(onClosed));
    return true;
}

}  // namespace Daub
