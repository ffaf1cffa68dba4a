#include "game/boardgame/controls/mouse_slide_control.h"

#include <array>
#include <utility>

#include "framework/core/mini_game.h"
#include "framework/input/mini_game_pointer.h"
#include "game/boardgame/controls/board_pointer.h"
#include "game/boardgame/scene/cell_descriptor.h"
#include "game/boardgame/scene/game_board.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {
namespace {

using namespace Tarnwick::Controls;

constexpr std::array<std::pair<Key, ActionType>, 4> kArrowKeys{{
    {Key::Down, ActionType::MoveDown},
    {Key::Right, ActionType::MoveRight},
    {Key::Left, ActionType::MoveLeft},
    {Key::Up, ActionType::MoveUp},
}};

void QueueVerified(GameBoard& gameBoard, const Cell& piece, ActionType type) {
    const BoardState& state = *gameBoard.board->state;
    gameBoard.DoAction(BoardAction(&piece, type, state.gameId, state.step, true));
}

}  // namespace

PLATFORM_TYPE(MouseSlideControl, GraphGameControl);
PLATFORM_TYPE(MouseSlideControlFrogMiniGame, MouseSlideControl);

void MouseSlideControl::Describe(Type<MouseSlideControl>& type) {
    type.Field("mouseCam", &MouseSlideControl::mouseCam)
        .Field("distanceThreshold", &MouseSlideControl::distanceThreshold)
        .Field("controlSingle", &MouseSlideControl::controlSingle)
        .Field("useRayTrace", &MouseSlideControl::useRayTrace)
        .Field("canPlayGO", &MouseSlideControl::canPlayGO)
        .Field("keepChoice", &MouseSlideControl::keepChoice);
}

ActionCommand MouseSlideControl::getCursorCommand() const {
    return minigame && minigame->gameOn && hover ? ActionCommand::USE : ActionCommand::NONE;
}

bool MouseSlideControl::CanPlay() const {
    return (!canPlayGO || canPlayGO->active()) && MayMove(gameBoard, player);
}

void MouseSlideControl::OnFrame() {
    hover = false;
    if (!isControlsActive() || !CanPlay()) return;
    if (controlSingle) ReadArrowKeys();
    const auto square = BoardPointer::square(*gameBoard, mouseCam, useRayTrace);
    CellDescriptor* piece = square ? PieceAt(*square) : nullptr;
    if (piece || dragging) Slide(piece);
}

void MouseSlideControl::ReadArrowKeys() {
    for (const auto& [key, type] : kArrowKeys) {
        const Cell* piece = Input::key(key).pressed ? FirstPieceOf(*gameBoard, player) : nullptr;
        if (piece) QueueVerified(*gameBoard, *piece, type);
    }
}

bool MouseSlideControl::IsOwn(const CellDescriptor& piece) const {
    return piece.cell->playerControlled() && piece.cell->playerIndex == player;
}

CellDescriptor* MouseSlideControl::PieceAt(Int3 square) const {
    for (CellDescriptor* piece : gameBoard->descriptors()) {
        if (IsOwn(*piece) && piece->cell->Contains(square, gameBoard->zBased)) return piece;
    }
    return nullptr;
}

void MouseSlideControl::Slide(CellDescriptor* piece) {
    hover = true;
    const Vec3 pointer = BoardPointer::worldPoint(mouseCam);
    if (MiniGamePointer::MouseIsClickDown()) {
        if (!piece || gameBoard->tapMovedThisFrame()) return;
        Log::Info("Selected {}", piece->name());
        dragging = piece;
        if (keepChoice) Choose(*piece);
        if (gameBoard->glowLegalMoveSlots()) gameBoard->GlowLegalMoves(*piece->cell);
        startDragPosition = pointer;
        return;
    }
    if (dragging && MiniGamePointer::MouseIsDown()) TryMove(pointer - startDragPosition);
    if (dragging && !Input::pointerButton().held) {
        if (!keepChoice) gameBoard->ClearGlowLegalMoves();
        dragging = nullptr;
    }
}

void MouseSlideControl::Choose(const CellDescriptor& piece) {
    gameBoard->ClearGlowLegalMoves();
    gameBoard->chosenPiece = piece.cell->id;
}

void MouseSlideControl::TryMove(Vec3 travelled) {
    ActionType type = ActionType::None;
    if (std::abs(travelled.x) > std::abs(travelled.y) && std::abs(travelled.x) > distanceThreshold) {
        type = travelled.x < 0 ? ActionType::MoveLeft : ActionType::MoveRight;
    } else if (std::abs(travelled.y) > distanceThreshold) {
        type = travelled.y > 0 ? ActionType::MoveUp : ActionType::MoveDown;
    }
    const CellPtr piece = dragging->cell;
    if (type == ActionType::None || !piece->CanMove(Board::ActionToDirection(type), *gameBoard->board->state)) return;
    dragging = nullptr;
    QueueVerified(*gameBoard, *piece, type);
}

void MouseSlideControlFrogMiniGame::EnableControls() {
    if (gameBoard) gameBoard->ClearGlowLegalMoves();
}

void MouseSlideControlFrogMiniGame::OnFrame() {
    hover = false;
    if (!CanPlay() || gameBoard->pendingBoardActionsCount() > 0 || BoardPointer::InClosedGame(node())) return;
    const auto square = BoardPointer::square(*gameBoard, mouseCam, useRayTrace);
    if (CellDescriptor* piece = square ? PieceNear(*square) : nullptr) Slide(piece);
}

CellDescriptor* MouseSlideControlFrogMiniGame::PieceNear(Int3 square) const {
    if (CellDescriptor* piece = PieceAt(square)) return piece;
    if (CellDescriptor* piece = PieceAt(square + Int3::down)) return piece;
    CellDescriptor* aside = PieceAt(square + Int3::down + Int3::left);
    return aside && aside->cellType == CellType::FrogGirl ? aside : nullptr;
}

}  // namespace Vesk::MiniGames::GraphGame
