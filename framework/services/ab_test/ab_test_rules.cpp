// One test on its own: how it is configured, when it is valid, and how a variant is drawn.

#include <set>

#include "framework/core/debug/p_debug.h"
#include "framework/core/random/p_random.h"
#include "framework/services/ab_test/ab_test.h"

namespace Daub {
namespace {

// CheckValidity accepts the ids 1 to 20. The 0 below that range is what GetVariantId answers when
// it finds no variant.
constexpr int MAX_ID = 20;
// A wrong id or index only switches its test off, so the file may hold any moderate number.
constexpr int NUMBER_LIMIT = 1'000'000;

int ReadNumber(ConfigReader& in, std::string_view key) {
    return in.Int(key, -NUMBER_LIMIT, NUMBER_LIMIT);
}

AbTest::Test ReadTest(ConfigReader& in) {
    const auto readValue = [](ConfigReader& value) {
        return AbTest::Test::Value{value.String("variant"), value.Int("probability", 0, NUMBER_LIMIT),
                                   ReadNumber(value, "id")};
    };
    return {.key = in.String("key"),
            .values = in.List("values", readValue),
            .defaultIndexForNonParticipants = ReadNumber(in, "defaultIndexForNonParticipants"),
            .overrideIndex = ReadNumber(in, "overrideIndex")};
}

bool Check(bool condition, std::string_view problem) {
    if (!condition) PDebug::EditorLogError(problem);
    return condition;
}

}  // namespace

AbTestConfig AbTestConfig::Read(ConfigReader& in) {
    return {{in.Object("test1", ReadTest), in.Object("test2", ReadTest), in.Object("test3", ReadTest)}};
}

void AbTest::Test::Init() {
    isInitialized = true;
    // The verdict is reached once and kept, so a later change to the values goes unnoticed until
    // Init runs again.
    isActive = CheckValidity();
}

bool AbTest::Test::CheckValidity() const {
    std::set<int> ids;
    for (const Value& value : values) ids.insert(value.id);
    // With three values the highest index that passes is 2. std::ssize is signed, so a negative
    // index is compared as such and not as a huge unsigned number.
    const auto isIndex = [this](int index) { return index >= NO_INDEX && index < std::ssize(values); };
    // The order matters. An empty key turns the test off without a log entry, and empty values
    // must be caught before begin() and rbegin() are dereferenced. Ids 3, 3 and 5 leave two in the
    // set against three values, which fails as a duplicate.
    return !key.empty() && Check(!values.empty(), "Values not defined!") &&
           Check(*ids.begin() >= 1 && *ids.rbegin() <= MAX_ID, "Id must be between 1 and 20!") &&
           Check(ids.size() == values.size(), "Same id is not allowed!") &&
           Check(isIndex(defaultIndexForNonParticipants), "Default index is not valid!") &&
           Check(isIndex(overrideIndex), "Override index is not valid!") &&
           Check(std::ranges::find(values, "", &Value::variant) == values.end(), "Variant must not be empty!");
}

bool AbTest::Test::IsActive() const {
    return Check(isInitialized, "Test is not initialized!") && isActive;
}

bool AbTest::Test::HasVariant(const std::string& variant) const {
    return IsActive() && std::ranges::find(values, variant, &Value::variant) != values.end();
}

int AbTest::Test::GetVariantId(const std::string& variant) const {
    // HasVariant is false for an inactive test too, so that case also ends here. The search below
    // is dereferenced unchecked and relies on this.
    if (!Check(HasVariant(variant), "Variant id not found!")) return 0;
    return std::ranges::find(values, variant, &Value::variant)->id;
}

std::vector<int> AbTest::Test::GetProbabilities() const {
    std::vector<int> probabilities;
    for (const Value& value : values) probabilities.push_back(value.probability);
    return probabilities;
}

std::string AbTest::Test::GetRandomVariant() const {
    // GetProbabilities keeps the order of the values, so the drawn index fits them. A negative
    // index becomes 0, and at() throws when there are no values.
    return values.at(std::max(PRandom::Index(GetProbabilities()), 0)).variant;
}

}  // namespace Daub
