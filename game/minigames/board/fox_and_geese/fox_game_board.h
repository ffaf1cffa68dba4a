#pragma once

#include "game/boardgame/scene/game_board.h"

namespace Vesk::MiniGames::FoxAndGeese {

/// The eight by eight squares of fox and geese in a scene.
class FoxGameBoard : public GraphGame::GameBoard {
public:
    static constexpr int kSize = 8;

    void LoadBoardFromScene() override;
    void GenerateBoard() override;
};

}  // namespace Vesk::MiniGames::FoxAndGeese
