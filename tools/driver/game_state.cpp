#include "tools/driver/game_state.h"

#include <nlohmann/json.hpp>

#include "tools/driver/driver.h"

namespace Daub {
namespace {

using Json = nlohmann::ordered_json;

// Every field has a value at any time, also while the game is still loading.
Json ReadState(const Driver& driver) {
    Json state;
    state["errors"] = driver.ErrorCount();
    return state;
}

std::string AsPlainText(const Json& value) {
    if (value.is_string()) return value;
    if (!value.is_array()) return value.dump();
    std::string joined;
    for (const Json& entry : value) joined += (joined.empty() ? "" : ",") + AsPlainText(entry);
    return joined;
}

}  // namespace

std::string StateAsJson(const Driver& driver) {
    return ReadState(driver).dump();
}

std::string StateField(const Driver& driver, std::string_view field) {
    const Json state = ReadState(driver);
    const auto value = state.find(field);
    if (value == state.end()) throw DriverError(fmt::format("there is no field \"{}\"", field));
    return AsPlainText(*value);
}

}  // namespace Daub
