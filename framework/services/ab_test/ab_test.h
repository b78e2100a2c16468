// Assigns the player to one variant of each of up to three tests, and keeps that. Nothing happens until Initialize is
// called, which this game never does.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/config/config.h"
#include "engine/scene/component.h"

namespace Daub {

class AbTest final : public Component {
public:
    static constexpr const char* SAVE_FILE_NAME = "test.bin";
    static constexpr int SAVE_FILE_VERSION = 1;
    static constexpr int TEST_COUNT = 3;

    struct Test {
        static constexpr int NO_INDEX = -1;

        struct Value {
            std::string variant;
            int probability = 0;
            int id = 0;
        };

        std::string key;
        std::vector<Value> values;
        // For a player who was there before the test.
        int defaultIndexForNonParticipants = NO_INDEX;
        int overrideIndex = NO_INDEX;
        bool isInitialized = false;
        bool isActive = false;

        // A test that is not valid stays inactive, and is skipped everywhere.
        void Init();
        bool CheckValidity() const;
        bool IsActive() const;
        bool IsInitializedAndActive() const { return IsActive(); }
        bool HasVariant(const std::string& variant) const;
        // 0 for a variant that it does not have.
        int GetVariantId(const std::string& variant) const;
        std::vector<int> GetProbabilities() const;
        // The first variant when no weight is positive.
        std::string GetRandomVariant() const;
        bool IsDefaultIndexValid() const { return IsActive() && defaultIndexForNonParticipants != NO_INDEX; }
        std::string GetDefaultVariant() const { return values.at(defaultIndexForNonParticipants).variant; }
    };

    static inline Ref<AbTest> instance;

    void Initialize();
    bool IsInitialized() const { return initialized; }
    std::optional<std::string> GetVariant(const std::string& key) const;
    // "Group_03".
    static std::string GetGroupName(int id);

private:
    struct SavedValue {
        std::string key;
        std::string variant;
        // Assigned on this device's first run of the tests.
        bool newUser = false;
    };

    void Awake() override;
    void Start() override;
    void OnInit();

    void Load();
    void AssignFirstTime();
    void ReadSavedValues();
    void Save() const;
    void Init() const;
    const SavedValue* Find(const std::string& key) const;
    void Assign(SavedValue value);

    std::array<Test, TEST_COUNT> tests;
    // In the order of their first assignment.
    std::vector<SavedValue> savedValues;
    bool initialized = false;
    // A first assignment has been made and is not reported yet.
    bool initializedFirstTime = false;
};

struct AbTestConfig {
    static constexpr std::string_view FILE = "ab_test";

    std::array<AbTest::Test, AbTest::TEST_COUNT> tests;

    static AbTestConfig Read(ConfigReader& in);
};

}  // namespace Daub
