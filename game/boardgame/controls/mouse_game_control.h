#pragma once

#include "framework/ui/cursor/cursorable.h"
#include "game/boardgame/scene/game_board.h"

namespace Vesk::MiniGames::GraphGame {

/// A piece is picked up, and plays the move that leads to the square it is dropped on.
class MouseGameControl : public Component, public Tarnwick::HUD::ICursorable {
public:
    static void Describe(Type<MouseGameControl>& type);

    Ref<GameBoard> gameBoard;
    Ref<Camera> mouseCam;
    int player = -1;
    std::vector<Int3> SnapOption;
    /// A piece picked up and let go where it was stays chosen, its moves glowing for a `MouseClickControl`.
    bool keepChoice = false;

    Ref<CellDescriptor> dragging;
    bool hover = false;

    /// The first own piece on that square.
    CellDescriptor* GetHovered(Int3 h) const;

    Tarnwick::Controls::ActionCommand getCursorCommand() const override;
    const std::string& name() const override { return Component::name(); }
    int cursorPriority() const override { return 0; }

protected:
    void OnFrame() override;

private:
    void PickUp(CellDescriptor& piece);
    void Drop(std::optional<Int3> square);

    Moves legalMoves;
    GameBoard::MoveSlots selectedSlots;
};

}  // namespace Vesk::MiniGames::GraphGame
