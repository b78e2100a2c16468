/*
 * Checks the event bus, where listeners of a type are called in the order they were added, and the
 * query manager, where one listener per name and answer type replies. The event tests concentrate
 * on what may go wrong in a raise: a throwing listener, an event without data, and listeners added
 * or destroyed midway.
 */
#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "tests/support/framework_test.h"

namespace Daub {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Ping : IGameEvent {
    explicit Ping(int value) : value(value) {}
    int value;
};

struct Hearer : Tracked {
    std::string heard;
    void OnPing(const Ping& ping) { heard += std::to_string(ping.value); }
    void OnAnyPing() { heard += "."; }
};

using EventBusTest = FrameworkTest;

TEST_F(EventBusTest, ListenersRunInOrderPastFailuresAndMissingData) {
    Hearer hearer;
    EventManager::AddListener<Ping>(&hearer, [] { throw std::runtime_error("broken"); });
    EventManager::AddListener<Ping>(&hearer, &Hearer::OnPing);
    EventManager::AddListener<Ping>(&hearer, &Hearer::OnAnyPing);

    EventManager::Call(Ping(7));
    // Without data, OnPing is skipped with an error and OnAnyPing still runs. The first call adds
    // "7." and this one "."; the throwing listener is logged both times without stopping the
    // others.
    EventManager::Call<Ping>();
    EXPECT_EQ(hearer.heard, "7..");
    EXPECT_THAT(log.errors,
                ElementsAre(HasSubstr("broken"), HasSubstr("broken"), HasSubstr("Ping has no additional data")));
}

TEST_F(EventBusTest, ListenersMayComeAndGoDuringARaise) {
    Hearer first;
    Hearer late;
    auto doomed = std::make_unique<Hearer>();
    EventManager::AddListener<Ping>(&first, [&](const Ping& ping) {
        // The running listener destroys the owner of the next one and then removes itself, yet its
        // captures and the event must stay valid until it returns.
        doomed.reset();
        EventManager::RemoveListeners(&first);
        for (int i = 0; i < 100; ++i) EventManager::AddListener<Ping>(&late, &Hearer::OnAnyPing);
        EventManager::Call(Ping(2));
        first.OnPing(ping);
    });
    EventManager::AddListener<Ping>(doomed.get(), [] { ADD_FAILURE() << "its owner is gone"; });

    EventManager::Call(Ping(1));
    EventManager::Call(Ping(3));
    EXPECT_EQ(first.heard, "1");
    // The hundred new listeners hear the nested Ping 2, the rest of Ping 1 and then Ping 3, hence
    // 300.
    EXPECT_EQ(late.heard.size(), 300);
}

using QueryTest = FrameworkTest;

TEST_F(QueryTest, TheFirstAnswererOfEachTypeWins) {
    MessageManager::Listen("Level", [] { return 4; });
    MessageManager::Listen("Level", [] { return true; });
    // Int and bool answers live side by side under one name, but a second int listener is refused
    // and 4 stays.
    MessageManager::Listen("Level", [] { return 5; });

    EXPECT_EQ(MessageManager::AskInt("Level", 9), 4);
    EXPECT_TRUE(MessageManager::AskBool("Level"));
    // An unanswered float query returns the given default without an error, unlike the object
    // query below.
    EXPECT_EQ(MessageManager::AskFloat("Level", 2), 2);
    EXPECT_EQ(MessageManager::AskSceneObject("Level"), nullptr);
    EXPECT_THAT(log.errors, ElementsAre("There is already a listener for query \"Level\"",
                                        "No listeners for SceneObject query \"Level\""));
}

}  // namespace

}  // namespace Daub
