/*
 * Rebuilds the pictures of the pieces each time the controller announces a new game. One copy of a
 * template is put out for each piece on the controller's board, in the same order.
 */
#include "game/minigames/board/wolves/wolf_renderer.h"

#include <utility>

#include "platform/scene/type.h"

namespace Vesk::MiniGames::WolfenSheep {

PLATFORM_TYPE(PieceRenderer, Component);
PLATFORM_TYPE(WolfRenderer, Component);

void WolfRenderer::Describe(Type<WolfRenderer>& type) {
    type.Field("sheepCutout", &WolfRenderer::sheepCutout)
        .Field("wolfCutout", &WolfRenderer::wolfCutout)
        .Field("controller", &WolfRenderer::controller);
}

void WolfRenderer::Controller_OnNewGame() {
    // The list is emptied before the new pictures go in, so it never mixes two games.
    for (const auto& old : std::exchange(pieces, {})) {
        if (old) old->node().Destroy();
    }
    for (const WolfBoard::Piece& piece : controller->wolfBoard.pieces) {
        Node& picture = (piece.type == WolfBoard::Piece::Type::Wolf ? wolfCutout : sheepCutout)->Clone();
        // The copy is switched on here, so the template itself can stay inactive.
        picture.SetActive(true);
        const auto& view = pieces.emplace_back(picture.Get<PieceRenderer>());
        view->id = piece.id;
        view->piece = piece;
        view->UpdatePosition();
    }
}

}  // namespace Vesk::MiniGames::WolfenSheep
