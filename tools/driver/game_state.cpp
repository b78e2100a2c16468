/*
 * Gathers the state of the managers, the shown screens, the ad and the driver's error count into
 * one JSON object, built afresh for each question. StateAsJson prints it whole, and StateField
 * picks one entry and turns it into plain text, so both give the same values. The ordered JSON
 * type keeps the fields in the order in which they are added.
 */
#include "tools/driver/game_state.h"

#include <nlohmann/json.hpp>

#include "framework/chest_room/chest_room_manager.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/progression/gem_manager.h"
#include "framework/progression/level_manager.h"
#include "game/ball/player_controller.h"
#include "game/game_manager.h"
#include "game/levels/level_generator.h"
#include "tools/driver/driver.h"
#include "tools/driver/game_moves.h"

namespace Daub {
namespace {

using Json = nlohmann::ordered_json;

// In the order of their enumerations.
constexpr const char* PHASE_NAMES[] = {"PRE_INIT", "READY_TO_PLAY", "PLAYING", "PAUSED", "WON", "FAILED"};
constexpr const char* KIND_NAMES[] = {"COMMON", "BONUS", "CHALLENGE"};

// A manager that does not exist yet gives 0, or the first name of its list, so during loading the
// phase reads PRE_INIT and the kind COMMON. The names are picked by enumeration value, so a new
// value needs its name at the same position.
void AddLevelFields(Json& state) {
    const GameManager* game = GameManager::instance.Get();
    const LevelGenerator* levels = LevelGenerator::instance.Get();
    const PlayerController* ball = PlayerController::instance.Get();
    state["phase"] = PHASE_NAMES[game ? static_cast<int>(game->state) : 0];
    state["kind"] = KIND_NAMES[levels ? static_cast<int>(levels->loadedLevelType) : 0];
    state["level"] = LevelManager::instance ? LevelManager::instance->commonLevelNumber : 0;
    state["maze"] = levels ? levels->loadedLevelNumber : 0;
    state["moves"] = ball ? ball->GetMoveCount() : 0;
    // Also 0 while there is no ball, so 0 alone does not tell that a maze is finished.
    state["unpainted"] = ball ? ball->GetMap().Count(Cell::FLOOR) : 0;
    state["gems"] = GemManager::instance ? GemManager::instance->gemCount : 0;
    state["keys"] = ChestRoomManager::instance ? ChestRoomManager::instance->keyCount : 0;
}

Json ShownScreens() {
    Json names = Json::array();
    if (!UiManagerBase::main) return names;
    for (const Ref<UiElement>& screen : UiManagerBase::main->Stack()) names.push_back(screen->Object().Name());
    return names;
}

// Every field has a value at any time, also while the game is still loading.
Json ReadState(const Driver& driver) {
    Json state;
    AddLevelFields(state);
    state["screens"] = ShownScreens();
    state["ad"] = ShowingAdName();
    state["errors"] = driver.ErrorCount();
    return state;
}

// Text is returned as it is, because dump would put quotes around it. The number 3 becomes 3, and
// the list ["A","B"] becomes A,B; an empty list gives an empty text.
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
