/*
 * Sets up the opening position and only then announces it, so listeners find the new pieces
 * already on the board.
 */
#include "game/minigames/board/wolves/wolf_controller.h"

#include "platform/scene/type.h"

namespace Vesk::MiniGames::WolfenSheep {

PLATFORM_TYPE(WolfController, Component);

void WolfController::Describe(Type<WolfController>& type) {
    type.Operation("NewGame", &WolfController::NewGame);
}

void WolfController::NewGame() {
    using enum WolfBoard::Piece::Type;
    wolfBoard.Clear();
    // Each entry is type, id, x and y. For every piece x + y is even, and diagonal steps keep it
    // so.
    wolfBoard.pieces = {{Sheep, 0, 4, 0}, {Wolf, 10, 1, 7}, {Wolf, 11, 3, 7}, {Wolf, 12, 5, 7}, {Wolf, 13, 7, 7}};
    onNewGame();
}

}  // namespace Vesk::MiniGames::WolfenSheep
