// Where the app requires a connection: keeps probing for one, and covers a level that starts without it until it is
// back.
#pragma once

#include "engine/config/config.h"
#include "engine/ui/canvas_group.h"

namespace Daub {

struct ConnectivityConfig {
    static constexpr std::string_view FILE = "connectivity";

    // Home pages of sites that are always up. With none, the game counts as connected.
    std::vector<std::string> websites;

    static ConnectivityConfig Read(ConfigReader& in);
};

class NoInternetOverlay final : public Component {
public:
    static constexpr float DISCONNECTED_RETRY_INTERVAL = 1;
    static constexpr float CONNECTED_MONITOR_INTERVAL = 20;
    static constexpr int CONNECTION_TIMEOUT = 10;
    static constexpr float FADE_DURATION = 0.25F;

    static inline Ref<NoInternetOverlay> instance;

    bool CanStartGame() const { return connected || !overlay->blocksRaycasts; }
    // Two queries can thin the overlay out, by session and by level.
    static bool ShouldShow();
    void ShowOverlay() { Fade(true); }
    void HideOverlay() { Fade(false); }

private:
    void Start() override;
    void OnInit();
    void Fade(bool shown);

    Routine MonitorConnectivity();
    Routine CheckConnectivity();
    Routine WaitForConnectivity();

    Ref<CanvasGroup> overlay;
    RoutineHandle waiting;
    bool connected = true;
};

}  // namespace Daub
