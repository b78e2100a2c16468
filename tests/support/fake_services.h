// Outside services that only note what they are asked to do, each call as a line of text.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "platform/analytics.h"
#include "platform/app_task.h"
#include "platform/haptics.h"

namespace Daub {

// Calls become lines in `events`, in the order in which they arrive, so a test can compare plain
// text. Remote values go the other way: a test fills `remoteValues`, then calls
// `announceRemoteValues` to tell the subscriber that there is something to read.
struct FakeAnalytics final : AnalyticsClient {
    // "Social:Share 1", "start Level0007", "source Gem 5 Default Chest", "error No answer", "dimension1 A".
    std::vector<std::string> events;
    std::map<std::string, std::string> remoteValues;
    // Empty until SubscribeToRemoteValues has run, and calling it before that throws
    // std::bad_function_call. A second subscription replaces the first.
    std::function<void()> announceRemoteValues;
    bool initialized = false;

    void Initialize() override { initialized = true; }
    void SendDesignEvent(std::string_view name, float value) override { Note("{} {}", name, value); }
    void SendProgressionEvent(Progression status, std::string_view id) override {
        // The status serves as an index, so these words must stand in the order of Progression's
        // values, counted from 0.
        Note("{} {}", std::vector{"start", "complete", "fail"}[static_cast<int>(status)], id);
    }
    void SendResourceEvent(Flow flow, std::string_view currency, float amount, std::string_view itemType,
                           std::string_view itemId) override {
        Note("{} {} {} {} {}", flow == Flow::SOURCE ? "source" : "sink", currency, amount, itemType, itemId);
    }
    void SendErrorEvent(Severity /*severity*/, std::string_view message) override { Note("error {}", message); }
    void SetCustomDimension(int dimension, std::string_view value) override {
        Note("dimension{} {}", dimension, value);
    }
    void SubscribeToRemoteValues(std::function<void()> onUpdated) override {
        announceRemoteValues = std::move(onUpdated);
    }
    std::string GetRemoteValue(const std::string& key, const std::string& defaultValue) const override {
        // An unset key gives the caller's default. The lookup uses at(), because operator[] could
        // insert the key and is not available in a const method.
        return remoteValues.contains(key) ? remoteValues.at(key) : defaultValue;
    }

private:
    template <class... Args>
    void Note(std::string_view format, const Args&... args) {
        // The format arrives as a parameter, not as a compile-time constant, hence fmt::runtime.
        // The price is that a bad format throws when the call is noted, instead of failing to
        // compile.
        events.push_back(fmt::format(fmt::runtime(format), args...));
    }
};

struct CountingAppTask final : AppTask {
    int movesToBack = 0;
    void MoveToBack() override { ++movesToBack; }
};

struct FakeHaptics final : HapticsClient {
    // "30 ms at 63", "waveform of 1465 ms".
    std::vector<std::string> vibrations;
    // Empty until a test sets it, so by default the caller is told of no version.
    std::optional<int> sdkVersion;

    std::optional<int> AndroidSdkVersion() const override { return sdkVersion; }
    bool HasAmplitudeControl() override { return true; }
    void Vibrate(int duration, int amplitude) override {
        vibrations.push_back(fmt::format("{} ms at {}", duration, amplitude));
    }
    void VibrateWaveform(std::span<const int> durations, std::span<const int> /*amplitudes*/,
                         int /*repeatIndex*/) override {
        // Only the sum is kept: durations of 100, 50 and 200 become "waveform of 350 ms", so
        // patterns of equal length look the same.
        int total = 0;
        for (const int duration : durations) total += duration;
        vibrations.push_back(fmt::format("waveform of {} ms", total));
    }
};

}  // namespace Daub
