// Plans the standard reminders. Each context in a fixed list proposes a time, such as "in six hours" or "next Saturday
// evening", and gets it unless the limits or the spacing refuse it.
#pragma once

#include <string>
#include <vector>

#include "framework/core/startup/app.h"
#include "framework/services/notifications/notification_timing.h"

namespace Daub::StandardContexts {

// One planned notification.
struct Context {
    std::string id;
    NotificationTiming::Moment dateTime;
};

struct Situation {
    Ticks now = 0;
    NotificationTiming::Limit limit;
    // The times of the notifications that stay.
    std::vector<Ticks> taken;
    // From these, the player's favourite time of day is learnt.
    std::vector<Ticks> sessionStarts;
    // Decides which days are the weekend.
    App::Store store = App::Store::UNDEFINED;
};

// In the order of the list, not of their times.
std::vector<Context> Plan(Situation situation);

}  // namespace Daub::StandardContexts
