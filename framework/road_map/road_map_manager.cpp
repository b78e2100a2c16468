/*
 * Builds the worlds from the configuration, picks one at each level start and paints the camera,
 * materials and UI with its colours. The constructor checks every world, so later code can index
 * extra colours without a test. InitPoolForWorld must have run for a world before its scenery is
 * taken from the pool. The console commands set an override and restart the scene, and the choice
 * is then made anew in OnInit.
 */
#include "framework/road_map/road_map_manager.h"

#include "engine/core/startup_error.h"
#include "engine/render/camera.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/debug/debug_shortcuts.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/events.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/events/singleton.h"
#include "framework/core/startup/app.h"
#include "framework/core/startup/resource_manager.h"
#include "framework/core/startup/scene_transition_manager.h"
#include "framework/core/ui/colored_ui_element.h"
#include "framework/core/ui/ui_manager_base.h"

namespace Daub {

namespace {
constexpr const char* CONSOLE_NAMESPACE = "roadmap";
}

RoadMapManager::RoadMapManager(Content gameContent) : content(std::move(gameContent)) {
    InitFromConfig(Config<RoadMapConfig>());
}

void RoadMapManager::InitFromConfig(const RoadMapConfig& config) {
    // currentWorld will point into this vector, so it must not grow once a level has started.
    for (const WorldConfig& world : config.worlds) worlds.push_back(MakeWorld(world));
    bonusWorld = MakeWorld(config.bonusWorld);
    challengeWorld = MakeWorld(config.challengeWorld);
    editorWorld = MakeWorld(config.editorWorld);
}

// Throws when a material's index has no colour in the world, such as index 2 with only two
// colours, or when the scenery's name is unknown.
RoadMapManager::World RoadMapManager::MakeWorld(const WorldConfig& config) const {
    const auto fail = [&config](const std::string& problem) {
        throw StartupError(fmt::format(R"(road_map.json: the world "{}": {})", config.name, problem));
    };
    for (const ExtraMaterialInfo& extra : content.extraMaterials) {
        if (extra.index >= std::ssize(config.extraColors)) {
            fail(fmt::format("extraColors must hold more than {} colours", extra.index));
        }
    }
    World world{config, nullptr, nullptr};
    if (!config.decoration.empty()) {
        world.decorationTemplate = content.makeDecorationTemplate(config.decoration);
        if (!world.decorationTemplate) fail(fmt::format(R"(there is no decoration "{}")", config.decoration));
    }
    return world;
}

void RoadMapManager::Awake() {
    Singleton::SetInstance(this, instance);
}

void RoadMapManager::Start() {
    ResourceManager::AddToLoadingQueue(
        [this] {
            EventManager::AddListener<Events::Core::Init>(this, &RoadMapManager::OnInit);
            InitConsoleCommands();
        },
        "RoadMapManager");
    EventManager::AddListener<PaletteChanged>(this, &RoadMapManager::SetWorldColors);
    // This Start hides the pool's own, which therefore has to be called by hand.
    ObjectPool::Start();
}

void RoadMapManager::Init() {
    for (World& world : worlds) InitPoolForWorld(world);
    for (World* world : {&bonusWorld, &challengeWorld, &editorWorld}) InitPoolForWorld(*world);
    InitPoolForTemplate(*content.roadMapChunkTemplate, CHUNK_POOL_SIZE);
}

// The inactive copy is made on the first call only, so repeated calls, as from a segment's
// rebuild, keep using the same original for the pool.
void RoadMapManager::InitPoolForWorld(World& world) {
    if (!world.decorationTemplate) return;
    if (!world.fixedDecorationTemplate) {
        world.fixedDecorationTemplate = world.decorationTemplate->Instantiate(&Object());
        world.fixedDecorationTemplate->SetActive(false);
    }
    InitPoolForTemplate(*world.fixedDecorationTemplate, DECORATION_POOL_SIZE);
}

RoadMapManager::World& RoadMapManager::GetWorld(int levelNumber) {
    return worlds[static_cast<size_t>(GetRepeatableWorldIndex(levelNumber))];
}

// With three worlds, levels 1 to 10 give 0, level 11 gives 1 and level 31 gives 0 again. While a
// bonus level is played, level 11 still gives 0. The lower bound of 0 keeps very low numbers from
// giving a negative index.
int RoadMapManager::GetRepeatableWorldIndex(int levelNumber) const {
    int levelsBefore = levelNumber - 1;
    // A bonus level between two worlds still belongs to the earlier one.
    if (levelsBefore % LEVELS_PER_WORLD == 0 && MessageManager::AskBool("IsBonusLevel")) --levelsBefore;
    return std::max(0, levelsBefore / LEVELS_PER_WORLD) % static_cast<int>(worlds.size());
}

bool RoadMapManager::DoesCurrentWorldHaveDecoration() const {
    return currentWorld && currentWorld->decorationTemplate;
}

// Call it only when DoesCurrentWorldHaveDecoration answers true, as neither the current world nor
// its template is tested here.
SceneObject& RoadMapManager::GetCurrentWorldDecorationInstance() {
    return GetObject(*currentWorld->fixedDecorationTemplate);
}

void RoadMapManager::OnInit() {
    currentWorld = &ChooseWorld();
    SetWorldColors();
}

// The order decides: a challenge level wins over everything, even an override. A development build
// then shows the editor world until the console picks another, and a bonus level comes before the
// common worlds. Only that last case updates currentWorldIndex.
const RoadMapManager::World& RoadMapManager::ChooseWorld() {
    const bool overridden = overrideWorldIndex >= 0;
    if (MessageManager::AskBool("IsChallengeLevel")) return challengeWorld;
    if (App::IsDevelopmentBuild() && !overridden) return editorWorld;
    if (MessageManager::AskBool("IsBonusLevel")) return bonusWorld;
    currentWorldIndex =
        overridden ? overrideWorldIndex : GetRepeatableWorldIndex(MessageManager::AskInt("CommonLevel"));
    return worlds[static_cast<size_t>(currentWorldIndex)];
}

void RoadMapManager::SetWorldColors() const {
    // The palette may change before the first level start, when no world has been chosen.
    if (!currentWorld) return;
    const World& world = *currentWorld;
    if (Camera* camera = Camera::Main()) camera->backgroundColor = world.backgroundColor;
    SetMaterialProperties(world);
    SetUiObjectColors(world);
}

void RoadMapManager::SetMaterialProperties(const World& world) const {
    for (const BackgroundMaterialInfo& entry : content.backgroundMaterials) {
        entry.material->color = world.backgroundColor * entry.brightness;
    }
    for (const ExtraMaterialInfo& entry : content.extraMaterials) {
        // MakeWorld has checked that every world holds a colour for this index.
        entry.material->color = world.extraColors[static_cast<size_t>(entry.index)] * entry.brightness;
    }
}

void RoadMapManager::SetUiObjectColors(const World& world) {
    if (!UiManagerBase::main) return;
    for (auto* element :
         UiManagerBase::main->Object().Child("Canvas").FindAllInChildren<ColoredUiElement>(Search::ALL)) {
        element->SetColor(world.uiColor);
    }
}

void RoadMapManager::InitConsoleCommands() {
    // Both names run the same command, the second being a shorthand.
    for (const char* command : {"environment", "env"}) {
        DebugConsole::AddCommand(
            command, "Sets the current environment", [this](int index) { OverrideWorld(index); }, CONSOLE_NAMESPACE);
    }
    DebugConsole::AddCommand(
        "previousenv", "Loads previous environment", [this] { StepWorld(-1); }, CONSOLE_NAMESPACE);
    DebugConsole::AddCommand(
        "nextenv", "Loads next environment", [this] { StepWorld(1); }, CONSOLE_NAMESPACE);
    DebugShortcuts::Add(KeyboardKey::SEMICOLON, "previousenv");
    DebugShortcuts::Add(KeyboardKey::QUOTE, "nextenv");
}

void RoadMapManager::OverrideWorld(int index) {
    // A command that arrives while a scene is still loading is dropped, so restarts do not pile
    // up.
    if (SceneTransitionManager::instance->GetSceneLoadProgress() < 1) return;
    if (index < 0 || index >= std::ssize(worlds)) {
        throw CommandError(fmt::format("The index must be from 0 to {}", worlds.size() - 1));
    }
    overrideWorldIndex = index;
    SceneTransitionManager::instance->RestartGameScene();
}

// Steps from the override if there is one, otherwise from the last common world. Adding the count
// keeps the sum from going negative: with three worlds, a step back from 0 gives 2.
void RoadMapManager::StepWorld(int step) {
    const int count = static_cast<int>(worlds.size());
    const int from = overrideWorldIndex >= 0 ? overrideWorldIndex : currentWorldIndex;
    OverrideWorld((from + step + count) % count);
}

}  // namespace Daub
