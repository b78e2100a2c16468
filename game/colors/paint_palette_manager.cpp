/*
 * Picks a palette at each level start and writes it to the ball's particle systems and two shared
 * materials. A win only sets a flag; the next common level uses it up.
 */
#include "game/colors/paint_palette_manager.h"

#include "engine/core/entropy.h"
#include "engine/particles/particle_system.h"
#include "framework/core/events/event_manager.h"
#include "framework/progression/challenges_manager.h"
#include "framework/progression/level_manager.h"
#include "game/ball/player_controller.h"

namespace Daub {

void PaintPaletteManager::SetWorldColors() const {
    for (const char* name : {"ParticleTrail", "Explosion"}) {
        PlayerController::instance->Object().Child<ParticleSystem>(name).startColor = currentPalette.particlesColor;
    }
    ballMaterial->color = currentPalette.ballColor;
    paintedFloorMaterial->color = currentPalette.paintColor;
}

void PaintPaletteManager::Start() {
    // A second manager leaves before it adds listeners, so the first stays the only one in charge.
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = this;
    EventManager::AddListener<Events::Core::Init>(this, &PaintPaletteManager::OnInit);
    // The draw waits for the next Init, so the won level keeps its colours until then.
    EventManager::AddListener<Events::Progression::Win>(this, [this] { shouldChangePalette = true; });
}

void PaintPaletteManager::OnInit() {
    currentPalette = ChoosePalette();
    SetWorldColors();
}

const PaintPaletteManager::Palette& PaintPaletteManager::ChoosePalette() {
    // A challenge goes before a bonus level. Both return without touching the flag, so a change
    // that is due waits for the next common level.
    if (ChallengesManager::instance->IsAnyChallengeActive()) return config.challengePalette;
    if (LevelManager::instance->bonusActivated) return config.bonusPalette;
    // Read and cleared in one go: a level begun again without a win keeps its palette.
    if (std::exchange(shouldChangePalette, false)) currentPaletteIndex = DrawPaletteIndex();
    return config.palettes[currentPaletteIndex];
}

int PaintPaletteManager::DrawPaletteIndex() const {
    if (LevelManager::instance->commonLevelNumber == 1) return config.startingPaletteIndex;
    const auto count = static_cast<int>(config.palettes.size());
    // An offset from 1 to count - 1 can't lead back to the current palette: of four, index 3 and
    // offset 2 give 5 % 4 = 1.
    return count < 2 ? 0 : (currentPaletteIndex + Entropy::Range(1, count)) % count;
}

}  // namespace Daub
