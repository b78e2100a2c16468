// The desktop's notification service. libnotify is loaded for the first pop-up, and is only ever called on a thread
// of its own, because each call waits for the service's answer.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Daub {

class NotificationPopups {
public:
    NotificationPopups() = default;
    NotificationPopups(const NotificationPopups&) = delete;
    NotificationPopups& operator=(const NotificationPopups&) = delete;
    // Waits a moment for what is under way, but not for a service that hangs.
    ~NotificationPopups();

    void Show(std::string title, std::string text, std::string iconPath);
    void CloseAll();
    // Why a pop-up has failed since the last call, if one has.
    std::optional<std::string> TakeFailure();

private:
    class Worker;

    std::shared_ptr<Worker> worker;
};

}  // namespace Daub
