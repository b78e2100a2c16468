/*
 * Turns the road map's configuration into worlds, reading each with the same function. Missing
 * optional keys become the clear colour and the empty name, which WorldConfig takes as "use the
 * background" and "no scenery".
 */
#include "framework/road_map/road_map_config.h"

#include "engine/config/config.h"

namespace Daub {

namespace {

WorldConfig ReadWorld(ConfigReader& in) {
    return {
        .name = in.String("name"),
        .uiColor = in.Colour("uiColor"),
        .backgroundColor = in.Colour("backgroundColor"),
        .roadMapBackgroundColor =
            in.Has("roadMapBackgroundColor") ? in.Colour("roadMapBackgroundColor") : Colors::CLEAR,
        .decoration = in.Has("decoration") ? in.String("decoration") : "",
        .extraColors = in.List("extraColors", [](ConfigReader& entry) { return entry.Colour(ConfigReader::ENTRY); }),
    };
}

}  // namespace

RoadMapConfig RoadMapConfig::Read(ConfigReader& in) {
    RoadMapConfig config{
        .worlds = in.List("worlds", ReadWorld),
        .bonusWorld = in.Object("bonusWorld", ReadWorld),
        .challengeWorld = in.Object("challengeWorld", ReadWorld),
        .editorWorld = in.Object("editorWorld", ReadWorld),
    };
    // RoadMapManager takes level numbers modulo the count of worlds, so an empty list would divide
    // by zero.
    in.Require(!config.worlds.empty(), "worlds", "must not be empty");
    return config;
}

}  // namespace Daub
