#pragma once

#include "framework/ui/cursor/cursorable.h"
#include "game/boardgame/forward.h"

namespace Vesk::MiniGames::GraphGame {

/// A tap on the square that a legal move leads to plays that move.
class MouseClickControl : public Component, public Tarnwick::HUD::ICursorable {
public:
    static void Describe(Type<MouseClickControl>& type);

    Ref<GameBoard> gameBoard;
    Ref<Camera> mouseCam;
    int player = -1;
    /// Plays only the moves that glow (`GameBoard::GlowingMoves`), so that a tap elsewhere moves nothing. A scene
    /// sets it beside a swipe or drag control whose `keepChoice` leaves a tapped piece's moves glowing.
    bool glowingOnly = false;
    /// The control acts only while this is active.
    Ref<Node> canPlayGO;
    /// On a board where every tap means a move, as in a maze, a tap on a square that no move reaches is refused: the
    /// side's piece says no.
    bool refuseOtherSquares = false;
    bool hover = false;

    void SetLevel(LevelInfo& level);

    Tarnwick::Controls::ActionCommand getCursorCommand() const override;
    const std::string& name() const override { return Component::name(); }
    int cursorPriority() const override { return 1; }

protected:
    void OnFrame() override;

private:
    void RefuseTap() const;
};

}  // namespace Vesk::MiniGames::GraphGame
