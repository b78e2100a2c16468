// Leaves the game for a web page or another app.
#pragma once

#include <string>

namespace Daub {

// Asks one particular app to open an address.
struct Intent {
    enum class Action { VIEW, EDIT };

    Action action = Action::VIEW;
    std::string data;
    std::string package;
};

class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    // With whichever app takes the address. A failure is not reported.
    virtual void OpenUrl(const std::string& url) = 0;
    // Throws when the app is missing or refuses.
    virtual void StartActivity(const Intent& intent) = 0;
};

}  // namespace Daub
