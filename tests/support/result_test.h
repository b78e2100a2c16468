// The whole game, for the tests of what follows a win. It notes the analytics, and the links that would be opened.
#pragma once

#include <gmock/gmock.h>

#include "platform/links.h"
#include "platform/services.h"
#include "tests/support/fake_services.h"
#include "tests/support/hud_test.h"

namespace Daub {

class ResultTest : public HudTest {
protected:
    struct NotingLinks final : LinkOpener {
        std::vector<std::string> opened;
        void OpenUrl(const std::string& url) override { opened.push_back(url); }
        void StartActivity(const Intent& intent) override { opened.push_back(intent.data); }
    };

    ResultTest() {
        options.prepare = [this] {
            ProvideService<AnalyticsClient>(analytics);
            ProvideService<AppTask>(task);
            ProvideService<LinkOpener>(links);
        };
    }

    // "96 LevelReward", for each time that gems were reported as earned.
    std::vector<std::string> Earnings() const {
        constexpr std::string_view PREFIX = "source Gem ";
        std::vector<std::string> earnings;
        for (const std::string& event : analytics->events) {
            if (!event.starts_with(PREFIX)) continue;
            const size_t amountEnd = event.find(' ', PREFIX.size());
            earnings.push_back(event.substr(PREFIX.size(), amountEnd - PREFIX.size()) + event.substr(event.rfind(' ')));
        }
        return earnings;
    }
    // Checks that the object is hidden until just before that many seconds from now, and shown just after.
    void ExpectShownAfter(double seconds, const std::string& path) {
        Game().Wait(seconds - 0.1);
        EXPECT_FALSE(IsShown(path)) << path;
        Play("until shown " + path + " 0.25");
    }

    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    std::shared_ptr<CountingAppTask> task = std::make_shared<CountingAppTask>();
    std::shared_ptr<NotingLinks> links = std::make_shared<NotingLinks>();
};

}  // namespace Daub
