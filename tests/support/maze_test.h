// A whole-game fixture for the rules of play: it loads any level, and notes the events that the game raises.
#pragma once

#include <optional>

#include <fmt/core.h>

#include "framework/core/events/event_manager.h"
#include "game/ball/player_controller.h"
#include "game/game_events.h"
#include "game/maze/envirnoment_controller.h"
#include "tests/support/game_test.h"

namespace Daub {

class MazeTest : public GameTest {
protected:
    // `kind` is "level", "bonus" or "challenge", and all three are numbered from 1.
    void Load(std::string_view kind, int number) {
        if (!listening) Listen();
        paintedTiles = 0;
        moves = 0;
        win.reset();
        Play(fmt::format("console {} {}\nenter", kind, kind == "challenge" ? number - 1 : number));
        // After a run of wins, a bonus level comes in between.
        if (kind == "level" && State("kind") == "BONUS") Load(kind, number);
    }
    // Returns while the ball is still on its way.
    void BeginMove(char direction) { Game().Swipe(direction); }

    static PlayerController& Ball() { return *PlayerController::instance; }
    static EnvirnomentController& Maze() { return *EnvirnomentController::instance; }
    // "Floors", "Walls", "Gems" or "Key" of the current maze.
    static SceneObject* Part(std::string_view name) { return Maze().Object().Children().back()->Find(name); }
    static int CellsShownPainted() {
        int count = 0;
        for (const Vec2i cell : FloorCells(Maze().GetMap())) count += Maze().IsMapPositionPassed(cell) ? 1 : 0;
        return count;
    }

    // Since the level was loaded.
    int paintedTiles = 0;
    int moves = 0;
    std::optional<Events::Progression::Win> win;

private:
    void Listen() {
        Play("enter");
        listening = true;
        EventManager::AddListener<Events::Game::PaintTile>(&listener, [this] { ++paintedTiles; });
        EventManager::AddListener<Events::Game::MoveBall>(&listener, [this] { ++moves; });
        EventManager::AddListener<Events::Progression::Win>(
            &listener, [this](const Events::Progression::Win& data) { win = data; });
    }

    Tracked listener;
    bool listening = false;
};

}  // namespace Daub
