#pragma once

#include "game/boardgame/controls/game_pad_select_control.h"

namespace Vesk::MiniGames::GO {

/// The stick steps round the boy's possible moves, and the button plays the chosen one.
class CaveGOGamepadControls : public GraphGame::GamePadSelectControl {
public:
    void CustomSelectAction(Vec2 movement) override;
};

}  // namespace Vesk::MiniGames::GO
