#pragma once

#include "game/boardgame/scene/game_board.h"

namespace Vesk::MiniGames::DragonCave {

/// One level's board in the scene.
class DragonGameBoard : public GraphGame::GameBoard {
public:
    DragonGameBoard();

    /// How each `LightColor` is shown.
    std::vector<Color> lightColors;

    std::string_view classNameSpace() const override { return "Vesk.MiniGames.DragonCave"; }
    bool glowLegalMoveSlots() const override { return true; }
    bool resetImmediate() const override { return true; }

    void LoadBoardFromScene() override;
    void GenerateBoard() override;
    /// Switches the light on.
    void RenderRays();
};

}  // namespace Vesk::MiniGames::DragonCave
