#pragma once

#include "framework/core/prelude.h"
#include "game/minigames/board/wolves/wolf_board.h"

namespace Vesk::MiniGames::WolfenSheep {

/// Sets up a game of wolves and sheep as it starts.
class WolfController : public Component {
public:
    static void Describe(Type<WolfController>& type);

    Event<> onNewGame;
    WolfBoard wolfBoard;

    void NewGame();

protected:
    void OnFirstFrame() override { NewGame(); }
};

}  // namespace Vesk::MiniGames::WolfenSheep
