/*
 * Registers the level types with the scene system and completes a level's link to its board: a
 * `gameBoard` set in the scene wins, and otherwise the nodes below are searched, inactive ones
 * included.
 */
#include "game/boardgame/scene/level_info.h"

#include "framework/presentation/clips/clip_ref.h"
#include "game/boardgame/scene/game_board.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

PLATFORM_TYPE(LevelInfo, Tarnwick::Components::LevelInfoBase);
PLATFORM_TYPE(MinigameGraph, Tarnwick::Components::MiniGame);

void LevelInfo::Describe(Type<LevelInfo>& type) {
    type.Field("gameBoard", &LevelInfo::gameBoard).Field("lesson", &LevelInfo::lesson).ShortForm("gameBoard");
}

void LevelInfo::OnLoaded() {
    if (!gameBoard) gameBoard = node().FindBelow<GameBoard>(Search::IncludeInactive);
}

}  // namespace Vesk::MiniGames::GraphGame
