/*
 * Gives each active test a variant, stores it under the test's key and reports it to analytics.
 * Awake must have read the tests before Initialize, which loads or makes the assignments and then
 * sets the analytics dimensions. A first run, known by the missing save file, also raises a flag.
 * OnInit sends one event per active test if that flag is up, so it has to come after Initialize to
 * send anything.
 */
#include "framework/services/ab_test/ab_test.h"

#include <fmt/core.h>

#include "framework/core/debug/p_debug.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/singleton.h"
#include "framework/core/save/game_save.h"
#include "framework/services/analytics/analytics.h"
#include "platform/analytics.h"
#include "platform/services.h"

namespace Daub {
namespace {

// Two empty texts.
constexpr size_t MIN_ENTRY_SIZE = 2;

}  // namespace

void AbTest::Awake() {
    Singleton::SetInstance(this, instance);
    tests = Config<AbTestConfig>().tests;
    for (Test& test : tests) test.Init();
}

void AbTest::Start() {
    EventManager::AddListener<Events::Core::Init>(this, &AbTest::OnInit);
}

void AbTest::Initialize() {
    initialized = true;
    Load();
    Init();
}

std::optional<std::string> AbTest::GetVariant(const std::string& key) const {
    const SavedValue* saved = Find(key);
    return saved ? std::optional(saved->variant) : std::nullopt;
}

std::string AbTest::GetGroupName(int id) {
    return fmt::format("Group_{:02}", id);
}

void AbTest::Load() {
    savedValues.clear();
    if (!GameSave::Exists(SAVE_FILE_NAME)) return AssignFirstTime();

    ReadSavedValues();
    bool changed = false;
    for (const Test& test : tests) {
        // What remains is a test with no saved variant, or one whose saved variant is no longer
        // among its values. Entries of inactive tests are left alone and written back with the
        // rest.
        if (!test.IsActive() || test.HasVariant(GetVariant(test.key).value_or(""))) continue;
        Assign({test.key, test.IsDefaultIndexValid() ? test.GetDefaultVariant() : test.GetRandomVariant(), false});
        changed = true;
    }
    if (changed) Save();
}

void AbTest::AssignFirstTime() {
    for (const Test& test : tests) {
        if (!test.IsActive()) continue;
        Assign({test.key, test.GetRandomVariant(), true});
        initializedFirstTime = true;
    }
    // Written even when no test is active, so that the next run takes this player for one who was
    // there before.
    Save();
}

void AbTest::ReadSavedValues() {
    GameSave save(GameSave::Type::READ);
    save.Load(SAVE_FILE_NAME);
    const bool oldFormat = save.GetVersion() < 1;
    // The old format has one more text ahead of its entries, read here only to get past it, and no
    // flag in them.
    if (oldFormat) save.ReadString();
    for (int remaining = save.ReadCount(MIN_ENTRY_SIZE); remaining > 0; --remaining) {
        // The braces make the reads run from left to right, as the order in the file requires.
        Assign({save.ReadString(), save.ReadString(), !oldFormat && save.ReadBool()});
    }
}

void AbTest::Save() const {
    GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
    save.WriteInt(static_cast<int>(savedValues.size()));
    for (const SavedValue& saved : savedValues) {
        save.WriteString(saved.key);
        save.WriteString(saved.variant);
        save.WriteBool(saved.newUser);
    }
    save.Save(SAVE_FILE_NAME);
}

void AbTest::Init() const {
    for (int index = 0; index < TEST_COUNT; ++index) {
        const Test& test = tests[index];
        if (!test.IsActive()) continue;
        const SavedValue* saved = Find(test.key);
        if (!saved) {
            PDebug::EditorLogError("Test is not Initialized!");
        } else if (!test.HasVariant(saved->variant)) {
            PDebug::EditorLogError("Variant is not Reinitialized!");
        } else if (saved->newUser) {
            // Dimensions are numbered from 1, so test 0 sets dimension 1.
            Service<AnalyticsClient>().SetCustomDimension(index + 1, GetGroupName(test.GetVariantId(saved->variant)));
        }
    }
}

void AbTest::OnInit() {
    if (!std::exchange(initializedFirstTime, false)) return;
    for (int index = 0; index < TEST_COUNT; ++index) {
        const Test& test = tests[index];
        if (!test.IsActive()) continue;
        // Not null here: only AssignFirstTime raises the flag, and it gives each active test a
        // variant.
        const std::string& variant = Find(test.key)->variant;
        Analytics::SendCustomEvent("ABTest", fmt::format("{:02}_{}", index, test.key),
                                   fmt::format("{:02}_{}", test.GetVariantId(variant), variant), 1);
    }
}

const AbTest::SavedValue* AbTest::Find(const std::string& key) const {
    const auto saved = std::ranges::find(savedValues, key, &SavedValue::key);
    return saved == savedValues.end() ? nullptr : &*saved;
}

void AbTest::Assign(SavedValue value) {
    // An entry with the same key is overwritten in its place, so a key has one entry.
    const auto saved = std::ranges::find(savedValues, value.key, &SavedValue::key);
    (saved == savedValues.end() ? savedValues.emplace_back() : *saved) = std::move(value);
}

}  // namespace Daub
