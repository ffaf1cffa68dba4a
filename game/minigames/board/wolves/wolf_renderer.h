#pragma once

#include "game/minigames/board/wolves/wolf_controller.h"

namespace Vesk::MiniGames::WolfenSheep {

/// The picture of one piece, a world unit to a square.
class PieceRenderer : public Component {
public:
    int id = 0;
    WolfBoard::Piece piece;

    void UpdatePosition() { node().setPosition(Vec3(piece.x, piece.y, 0)); }
};

/// Puts out a picture for every piece of a new game.
class WolfRenderer : public Component {
public:
    static void Describe(Type<WolfRenderer>& type);

    /// Templates, each with a `PieceRenderer`.
    Ref<Node> sheepCutout;
    Ref<Node> wolfCutout;
    Ref<WolfController> controller;

    std::vector<Ref<PieceRenderer>> pieces;

    void Controller_OnNewGame();

protected:
    void OnCreate() override { controller->onNewGame.Add(this, &WolfRenderer::Controller_OnNewGame); }
};

}  // namespace Vesk::MiniGames::WolfenSheep
