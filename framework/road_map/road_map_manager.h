// Chooses the world of every level and applies its colours. It is also the pool of the worlds' scenery and of the
// road map's segments.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/config/config.h"
#include "engine/render/material.h"
#include "framework/core/pools/object_pool.h"
#include "framework/road_map/road_map_config.h"

namespace Daub {

class RoadMapManager final : public ObjectPool {
public:
    static constexpr int LEVELS_PER_WORLD = 10;
    static constexpr int DECORATION_POOL_SIZE = 25;
    static constexpr int CHUNK_POOL_SIZE = 5;
    static inline Ref<RoadMapManager> instance;

    struct World : WorldConfig {
        Ref<SceneObject> decorationTemplate;
        // The copy that the pool makes its objects from.
        Ref<SceneObject> fixedDecorationTemplate;
    };
    struct BackgroundMaterialInfo {
        std::shared_ptr<Material> material;
        float brightness = 1;
    };
    struct ExtraMaterialInfo {
        std::shared_ptr<Material> material;
        float brightness = 1;
        // Into the world's extra colours.
        int index = 0;
    };
    // What the game supplies beside the configuration.
    struct Content {
        std::vector<BackgroundMaterialInfo> backgroundMaterials;
        std::vector<ExtraMaterialInfo> extraMaterials;
        Ref<SceneObject> roadMapChunkTemplate;
        // Answers null for a name it does not know, which stops the start.
        std::function<SceneObject*(std::string_view name)> makeDecorationTemplate;
    };

    explicit RoadMapManager(Content gameContent);
    RoadMapManager(const RoadMapManager&) = delete;

    World& GetWorld(int levelNumber);
    int GetRepeatableWorldIndex(int levelNumber) const;
    // Null before the first level start.
    const World* GetCurrentWorld() const { return currentWorld; }
    SceneObject& GetChunkTemplate() const { return *content.roadMapChunkTemplate; }

    bool DoesCurrentWorldHaveDecoration() const;
    // From this pool, without a parent.
    SceneObject& GetCurrentWorldDecorationInstance();
    void InitPoolForWorld(World& world);

private:
    void Awake() override;
    void Start() override;
    void Init() override;
    void InitFromConfig(const RoadMapConfig& config);
    World MakeWorld(const WorldConfig& config) const;

    void OnInit();
    const World& ChooseWorld();
    void SetWorldColors() const;
    void SetMaterialProperties(const World& world) const;
    static void SetUiObjectColors(const World& world);

    void InitConsoleCommands();
    void OverrideWorld(int index);
    void StepWorld(int step);

    Content content;
    std::vector<World> worlds;
    World bonusWorld;
    World challengeWorld;
    World editorWorld;
    const World* currentWorld = nullptr;
    // Of the last world chosen for a common level.
    int currentWorldIndex = 0;
    int overrideWorldIndex = -1;
};

}  // namespace Daub
