/*
 * Plans the standard reminders, schedules custom ones on request, and keeps a saved list of
 * everything handed to the platform's notification client. Init runs from the loading queue: it
 * restores that list, settles authorization, reports what fired since, and makes a new plan.
 * Later, Init events replan only if a custom notification changed, authorization was given or the
 * player's limits moved. The list and the client must change together, because the stored ids are
 * the means of cancelling a single notification or recognising a tap.
 */
#include "framework/services/notifications/notification_manager.h"

#include <algorithm>
#include <limits>

#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/events/singleton.h"
#include "framework/core/random/p_random.h"
#include "framework/core/save/preferences.h"
#include "framework/core/startup/resource_manager.h"
#include "framework/services/notifications/notification_analytics.h"
#include "framework/services/notifications/notification_content.h"
#include "platform/notifications.h"
#include "platform/services.h"

namespace Daub {
namespace {

using Notification = NotificationManager::Notification;
using StandardContexts::Context;

// Init registers the channel under this id before anything is sent to it.
constexpr const char* CHANNEL_ID = "default";

NotificationsClient& Client() {
    return Service<NotificationsClient>();
}

int DrawNumber() {
    return PRandom::Index(std::numeric_limits<int>::max());
}

// Judged by the wall clock alone; the client is not asked what it has delivered.
bool IsPending(const Notification& notification) {
    return notification.dateTime.local > WallClock::LocalNow();
}

bool HasFired(const Notification& notification) {
    return notification.dateTime.local < WallClock::LocalNow();
}

template <class Matches>
void CancelEach(std::vector<Notification>& notifications, Matches matches) {
    // The client is told in the same pass that drops the entry. Fired entries stay even if they
    // match, since InitData has yet to report them.
    std::erase_if(notifications, [&](const Notification& notification) {
        const bool cancelled = matches(notification) && IsPending(notification);
        if (cancelled) Client().CancelScheduled(notification.id);
        return cancelled;
    });
}

void CancelAll() {
    Client().CancelAllScheduled();
    Client().CancelAllReceived();
}

// Keeps a custom id apart from an equal standard one in the reports.
std::string TypePrefix(const Notification& notification) {
    return notification.type == NotificationManager::Type::CUSTOM ? "CUSTOM_" : "STANDARD_";
}

std::string GetAnalyticsContextId(const Notification& notification) {
    return TypePrefix(notification) + notification.contextId;
}

std::string GetAnalyticsContentId(const Notification& notification) {
    return TypePrefix(notification) + notification.contentId;
}

// The one whose tap launched the app, if any did.
const Notification* GetResponded(const std::vector<Notification>& notifications) {
    // A negative id means that no tap launched the app. The pointer returned leads into the list,
    // so it holds only until the list changes.
    const int id = Client().GetRespondedId();
    const auto responded = std::ranges::find(notifications, id, &Notification::id);
    return id >= 0 && responded != notifications.end() ? &*responded : nullptr;
}

}  // namespace

void NotificationManager::Awake() {
    Singleton::SetInstance(this, instance);
}

void NotificationManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &NotificationManager::Init, {"LevelManager"});
    EventManager::AddListener<Events::Core::Init>(this, &NotificationManager::OnInit);
    EventManager::AddListener<Events::Core::SessionStart>(this, &NotificationManager::OnSessionStart);
    // The file is all that knows what is scheduled here, so another device's copy must not take its place.
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, [this] { save.Save(); });
}

void NotificationManager::Init() {
    Client().RegisterChannel(
        {CHANNEL_ID, "Default Channel", "Generic notifications", NotificationsClient::Importance::HIGH});
    Client().SubscribeToReceived([self = Ref(this)] {
        if (self) self->CancelReceived();
    });
    // A stored file is taken over whole; without one the state starts afresh.
    if (std::optional<NotificationSave> stored = NotificationSave::Load()) {
        save = std::move(*stored);
    } else {
        InitFirstTime();
    }
    // The order matters. Authorization comes first, since losing it empties the list; InitData
    // must then see the fired entries before CancelReceived erases them, and it moves the content
    // index from which ReScheduleStandards continues.
    InitAuthorization();
    InitData();
    if (save.authorized) {
        CancelReceived();
        ReScheduleStandards();
    }
    save.Save();
}

void NotificationManager::InitFirstTime() {
    // What a lost or damaged file knew of would fire beside the new plan, and could never be cancelled.
    Client().CancelAllScheduled();
    // Drawn once and saved, so the shuffled order of the texts is the same at every launch.
    save = {.contentSeed = DrawNumber()};
    save.Save();
}

void NotificationManager::InitAuthorization() {
    const bool wasAuthorized = save.authorized;
    UpdateAuthorization();
    // Until the player has been asked, the setting is not an answer and nothing is reported.
    if (!save.authorizationRequested) return;
    // The exchange returns the old flag, so the first pass reports the answer itself and later
    // passes report only a change from it.
    if (!std::exchange(save.authorizationFirstTimeAnalyticsSent, true)) {
        save.authorized ? NotificationAnalytics::OnAuthorized() : NotificationAnalytics::OnDeclined();
    } else if (save.authorized != wasAuthorized) {
        save.authorized ? NotificationAnalytics::OnAuthorizedLater() : NotificationAnalytics::OnDeclinedLater();
    }
}

void NotificationManager::UpdateAuthorization() {
    const bool wasAuthorized = std::exchange(save.authorized, Preferences::instance->AreNotificationsOn());
    // Only a change from on to off goes further, and clears both the client and the list. In the
    // other cases there is nothing to withdraw.
    if (!wasAuthorized || save.authorized) return;
    CancelAll();
    save.notifications.clear();
}

void NotificationManager::InitData() {
    // Each standard text that fired moves the index on by one: from 8, with three fired and ten
    // texts, it reaches 11 and is stored as 1. The wider type leaves room for the sum before the
    // remainder is taken.
    int64_t nextContent = save.contentIndex;
    for (const Notification& notification : save.notifications) {
        if (!HasFired(notification)) continue;
        NotificationAnalytics::OnReceived(GetAnalyticsContextId(notification), GetAnalyticsContentId(notification));
        if (notification.type == Type::STANDARD) ++nextContent;
    }
    // A tapped notification has normally fired as well, so it can be reported both as received and
    // as responded.
    if (const Notification* responded = GetResponded(save.notifications)) {
        NotificationAnalytics::OnResponded(GetAnalyticsContextId(*responded), GetAnalyticsContentId(*responded));
    }
    // The lower bound of 1 avoids a division by zero when there are no standard texts.
    save.contentIndex = static_cast<int>(nextContent % std::max(config.GetStandardContentsLength(), 1));
}

void NotificationManager::OnInit() {
    // Read before the flags are cleared, so each request leads to at most one replanning.
    const bool replanningAsked = customUpdatedJustNow || authorizedJustNow;
    customUpdatedJustNow = false;
    authorizedJustNow = false;
    // Without a request, the plan is kept as long as the player's level falls in the same limit
    // row as when it was made.
    if (!save.authorized || (!replanningAsked && GetLimitIndex() == lastLimitIndex)) return;
    ReScheduleStandards();
    save.Save();
}

void NotificationManager::OnSessionStart() {
    // The planner is given these times along with the limits and the times already taken.
    save.sessionStarts.push_back(WallClock::LocalNow());
    save.Save();
}

void NotificationManager::OnPreferenceChanged() {
    InitAuthorization();
    // Only a mark is set here; the standards are planned at the next Init event.
    if (save.authorized) authorizedJustNow = true;
    save.Save();
}

void NotificationManager::Schedule(const std::string& uniqueId, Ticks dateTime, std::string_view title,
                                   std::string_view text, NotificationConfig::Feel feel) {
    // Without authorization the request is dropped and not remembered for later.
    if (!save.authorized) return;
    // Scheduling an id again replaces its pending notification, so at most one is pending for each
    // custom id.
    CancelScheduled(Type::CUSTOM, uniqueId);
    const Context context{uniqueId, NotificationTiming::DelayOnNightTime(dateTime)};
    Schedule(Type::CUSTOM, context, NotificationContent(uniqueId, title, text, feel));
    // Makes the next Init event replan the standards around the new time.
    customUpdatedJustNow = true;
    save.Save();
}

void NotificationManager::Cancel(const std::string& uniqueId) {
    if (!save.authorized) return;
    customUpdatedJustNow = IsScheduled(Type::CUSTOM, uniqueId);
    CancelScheduled(Type::CUSTOM, uniqueId);
    save.Save();
}

// A fired entry may still be in the list, but does not count as scheduled.
bool NotificationManager::IsScheduled(Type type, std::string_view contextId) const {
    return std::ranges::any_of(save.notifications, [=](const Notification& notification) {
        return notification.type == type && notification.contextId == contextId && IsPending(notification);
    });
}

int NotificationManager::GetLimitIndex() const {
    return config.GetLimitIndex(MessageManager::AskInt("CommonLevel"));
}

void NotificationManager::ReScheduleStandards() {
    // Done before the taken times are gathered, or the old plan would stand in the way of the new
    // one.
    CancelScheduled(Type::STANDARD);
    lastLimitIndex = GetLimitIndex();
    const auto texts = config.GetStandardContents(save.contentSeed);
    if (texts.empty()) return;

    std::vector<Ticks> taken;
    for (const Notification& notification : save.notifications) taken.push_back(notification.dateTime.local);
    const std::vector<Context> contexts =
        StandardContexts::Plan({WallClock::LocalNow(), NotificationTiming::LIMIT_TABLE.at(lastLimitIndex),
                                std::move(taken), save.sessionStarts, App::GetTargetStore()});

    // The texts go out in their fixed order, whichever context has found each time.
    std::vector<NotificationContent> contents;
    for (size_t i = 0; i < contexts.size(); ++i) {
        // With ten texts, a content index of 8 and three contexts, this picks rows 8, 9 and 0.
        const auto& row = texts[(save.contentIndex + i) % texts.size()];
        contents.emplace_back(row.GetContentId(), row.title, row.text, row.feel);
    }
    for (const Context& context : contexts) {
        // Counting the earlier contexts gives each one its rank in time. Contexts at 18:00, 9:00
        // and 12:00 get the third, first and second text, so the texts appear in order although
        // the contexts are not sorted.
        const auto earlier = std::ranges::count_if(
            contexts, [&context](const Context& other) { return other.dateTime.local < context.dateTime.local; });
        Schedule(Type::STANDARD, context, contents[earlier]);
    }
}

void NotificationManager::Schedule(Type type, const Context& context, const NotificationContent& content) {
    const int id = DrawNumber();
    Client().Send({content.title, content.text, content.color, "icon_small", "icon_large", context.dateTime.local},
                  CHANNEL_ID, id);
    // Records the same id and time that the client received, so the entry can later be cancelled,
    // counted as fired or matched to a tap.
    save.notifications.insert(type == Type::CUSTOM ? save.notifications.begin() : save.notifications.end(),
                              {type, id, context.dateTime, context.id, content.id});
}

void NotificationManager::CancelReceived() {
    Client().CancelAllReceived();
    // Erases the fired entries for good, so anything that reports them has to run first.
    std::erase_if(save.notifications, HasFired);
}

void NotificationManager::CancelScheduled(Type type) {
    if (save.notifications.empty()) return;
    const auto isOfType = [type](const Notification& notification) { return notification.type == type; };
    // One call to the client suffices when the list holds nothing of the other type. Otherwise
    // that call would also cancel the other type's notifications, so they are cancelled one by
    // one.
    if (std::ranges::all_of(save.notifications, isOfType)) {
        Client().CancelAllScheduled();
        // Fired entries are kept here as well, just as CancelEach keeps them.
        std::erase_if(save.notifications, IsPending);
    } else {
        CancelEach(save.notifications, isOfType);
    }
}

void NotificationManager::CancelScheduled(Type type, std::string_view contextId) {
    CancelEach(save.notifications, [=](const Notification& notification) {
        return notification.type == type && notification.contextId == contextId;
    });
}

}  // namespace Daub
