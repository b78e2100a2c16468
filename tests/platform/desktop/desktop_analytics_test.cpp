/*
 * Checks the desktop analytics client through its files in the test's data directory: events are
 * appended to one file, which is moved aside when full, and remote values are read from another on
 * Initialize.
 */
#include "platform/desktop/desktop_analytics.h"

#include <gmock/gmock.h>

#include "engine/files/disk.h"
#include "tests/support/engine_test.h"

namespace Daub {
namespace {

class DesktopAnalyticsTest : public EngineTest {
protected:
    void Put(const char* name, std::string_view text) { disk.WriteAtomically(dataDir.Path() + "/" + name, text); }
    std::string Content(const char* name) {
        const Bytes bytes = disk.ReadFile(dataDir.Path() + "/" + name);
        return {bytes.begin(), bytes.end()};
    }

    Disk disk;
    DesktopAnalytics client;
};

TEST_F(DesktopAnalyticsTest, AnEventIsOneLineAndAFullFileIsRotated) {
    // One byte short of the limit, so that any event goes over it. The older file then has exactly
    // this size, which shows that it was moved whole.
    const std::string full(DesktopAnalytics::MAX_EVENTS_FILE_SIZE - 1, '\n');
    Put(DesktopAnalytics::EVENTS_FILE, full);
    client.SetCustomDimension(2, "B");
    client.SendErrorEvent(AnalyticsClient::Severity::ERROR, "two\nlines");
    EXPECT_EQ(Content(DesktopAnalytics::OLDER_EVENTS_FILE).size(), full.size());
    // In the raw string \n is two characters: the line break in the message is written escaped,
    // and the event stays on one line.
    EXPECT_THAT(Content(DesktopAnalytics::EVENTS_FILE),
                testing::EndsWith(R"("type":"error","severity":"error","message":"two\nlines","dimension2":"B"})"
                                  "\n"));
}

TEST_F(DesktopAnalyticsTest, OnlyAnIntactFileDeliversRemoteValues) {
    int deliveries = 0;
    client.SubscribeToRemoteValues([&deliveries] { ++deliveries; });
    client.Initialize();
    for (const char* text : {R"({"ad_max": )", R"({"ad_max": 3, "motto": "hi"})"}) {
        Put(DesktopAnalytics::REMOTE_VALUES_FILE, text);
        client.Initialize();
    }
    // Initialize ran three times: before the file was put, with broken JSON and with intact JSON.
    // Only the last delivers.
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(client.GetRemoteValue("ad_max", "0"), "3");
    EXPECT_EQ(client.GetRemoteValue("motto", ""), "hi");
    EXPECT_EQ(client.GetRemoteValue("other", "0"), "0");
}

}  // namespace

}  // namespace Daub
