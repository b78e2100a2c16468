// Schedules two prompts and remembers in "offers.bin" which are still wanted: the in-app review, once in a player's
// life, and the win screen's offer to follow the game on Instagram.
#pragma once

#include "engine/scene/component.h"

namespace Daub {

class OfferManager final : public Component {
public:
    static constexpr const char* SAVE_FILE_NAME = "offers.bin";
    static constexpr int SAVE_FILE_VERSION = 2;
    static inline Ref<OfferManager> instance;

    bool ShouldShowRateOffer(int currentLevel) const;
    void OnRateOfferAccepted();

    // Never while the game has no profile to follow, which leaves the schedule where it was.
    bool ShouldShowInstagramOffer() const;
    // Moves the offer on to its next level, or ends it.
    void OnShowInstagramOffer();
    void OnInstagramOfferAccepted();

private:
    static constexpr int INSTAGRAM_OFFER_FIRST_LEVEL = 6;
    static constexpr int INSTAGRAM_OFFER_SECOND_LEVEL = 21;
    static constexpr int INSTAGRAM_OFFER_LONG_TERM_INTERVAL = 50;
    // A player who first sees the offer later than this is not asked again.
    static constexpr int INSTAGRAM_OFFER_LATEST_FIRST_LEVEL = 15;

    // As a new player has it, but for the rate offer's level, which is configured.
    struct State {
        bool shouldTryToShowRateOffer = true;
        int nextRateOfferTryLevel = 0;
        // These two are only carried from one save to the next.
        bool reservedFlag = true;
        int reservedLevel = 50;
        bool shouldTryToShowInstagramOffer = true;
        int nextInstagramOfferTryLevel = INSTAGRAM_OFFER_FIRST_LEVEL;
    };

    void Start() override;
    void Init() { Load(); }
    void Load();
    void Save() const;
    void OnInit();
    Routine ShowRateOffer();

    State state;
};

}  // namespace Daub
