/*
 * Shows, hides and starts a cave level, and colours the lamps that tell its number. Init loads the
 * board with the level switched on and then hides it, so it can run for all levels before one is
 * shown. LoadBG switches the level's node and both sets of backgrounds together.
 */
#include "game/minigames/board/crystal_cave/dragon_level_info.h"

#include "framework/pnc/flags/game_event.h"
#include "game/minigames/board/crystal_cave/dragon_game_board.h"
#include "game/minigames/board/crystal_cave/views/crystal_kind_renderers.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::DragonCave {

PLATFORM_TYPE(DragonLevelInfo, GraphGame::LevelInfo);
PLATFORM_TYPE(LevelIndicator, Component);

void DragonLevelInfo::Describe(Type<DragonLevelInfo>& type) {
    type.Field("realBG", &DragonLevelInfo::realBG)
        .Field("gameBG", &DragonLevelInfo::gameBG)
        .Field("levelGE", &DragonLevelInfo::levelGE)
        .Field("secondaryGoalAnimation", &DragonLevelInfo::secondaryGoalAnimation)
        .Operation("RestartLevel", &DragonLevelInfo::RestartLevel);
}

DragonGameBoard& DragonLevelInfo::board() const {
    // A cast to a reference throws std::bad_cast if the level holds another kind of board.
    return dynamic_cast<DragonGameBoard&>(*gameBoard);
}

void DragonLevelInfo::Init() {
    node().SetActive(true);
    gameBoard->LoadBoardFromScene();
    // Goals take the level's setting after the board is loaded; they do not read it from the level
    // themselves.
    for (auto* goal : gameBoard->node().FindAllBelow<GoalCrystalRenderer>())
        goal->secondaryGoalAnimation = secondaryGoalAnimation;
    LoadBG(false);
}

void DragonLevelInfo::LoadBG(bool show) {
    node().SetActive(show);
    for (const auto* backgrounds : {&realBG, &gameBG}) {
        for (Node* background : *backgrounds) {
            // Empty entries in the lists are allowed.
            if (background) background->SetActive(show);
        }
    }
}

void DragonLevelInfo::StartLevel() {
    if (levelGE) levelGE->SetOn();
}

void DragonLevelInfo::RestartLevel() {
    gameBoard->Restart();
}

void LevelIndicator::Describe(Type<LevelIndicator>& type) {
    type.Field("level", &LevelIndicator::level)
        .Field("renderers", &LevelIndicator::renderers)
        .Field("onColor", &LevelIndicator::onColor)
        .Field("offColor", &LevelIndicator::offColor);
}

void LevelIndicator::OnFirstFrame() {
    // With level 2 and four lamps, lamps 0 and 1 get onColor and the other two offColor. A level
    // of four or more lights them all.
    for (int i = 0; SpriteRenderer * lamp : renderers) lamp->color = i++ < level ? onColor : offColor;
}

}  // namespace Vesk::MiniGames::DragonCave
