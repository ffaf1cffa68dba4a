/*
 * Turns pointer drags, and the arrow keys if controlSingle is set, into one-square moves queued on
 * the board. Once a frame OnFrame finds the own piece under the pointer and hands it to Slide,
 * which follows the drag from press to release. TryMove measures the travel from
 * startDragPosition, then queues a step or has Refuse shake the picture. The drag's state stays in
 * members between frames, so a press must set it up afresh before TryMove reads it. The frog
 * variant reuses Slide with its own search for the piece.
 */
#include "game/boardgame/controls/mouse_slide_control.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "framework/core/mini_game.h"
#include "framework/input/mini_game_pointer.h"
#include "game/boardgame/controls/board_pointer.h"
#include "game/boardgame/scene/cell_descriptor.h"
#include "game/boardgame/scene/game_board.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"
#include "platform/tween/tween.h"

namespace Vesk::MiniGames::GraphGame {
namespace {

using namespace Tarnwick::Controls;

constexpr std::array<std::pair<Key, ActionType>, 4> kArrowKeys{{
    {Key::Down, ActionType::MoveDown},
    {Key::Right, ActionType::MoveRight},
    {Key::Left, ActionType::MoveLeft},
    {Key::Up, ActionType::MoveUp},
}};

constexpr float kShakeSeconds = 0.35f;
constexpr float kShakeSquares = 0.12f;  // how far it shakes, of a square
constexpr float kShakeSwings = 3;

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
        .Field("keepChoice", &MouseSlideControl::keepChoice)
        .Field("moveAlong", &MouseSlideControl::moveAlong);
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
    // A drag is followed even where no own piece lies under the pointer, since a swipe soon leaves
    // the square it started on.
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
        letGoAt.reset();
        if (!piece || gameBoard->tapMovedThisFrame()) return;
        Log::Info("Selected {}", piece->name());
        dragging = piece;
        // Choose clears the glow, so it has to come before the glow for this piece is lit.
        if (keepChoice) Choose(*piece);
        if (gameBoard->glowLegalMoveSlots()) gameBoard->GlowLegalMoves(*piece->cell);
        startDragPosition = pointer;
        refused = ActionType::None;
        stepsAlong = 0;
        return;
    }
    if (dragging && !letGoAt && MiniGamePointer::MouseIsDown()) TryMove(pointer - startDragPosition);
    if (!dragging || (!letGoAt && Input::pointerButton().held)) return;
    // A finger that lets go before the piece has caught up with it still means the square where it let go: the piece
    // goes on there, square by square.
    if (moveAlong && !letGoAt) letGoAt = pointer;
    // True means that a step was queued or is still on its way, so the drag lives on into the next
    // frame. False means that too little travel is left or the way is barred, and the drag ends
    // below.
    if (letGoAt && TryMove(*letGoAt - startDragPosition)) return;
    if (!keepChoice) gameBoard->ClearGlowLegalMoves();
    dragging = nullptr;
    letGoAt.reset();
}

void MouseSlideControl::Choose(const CellDescriptor& piece) {
    gameBoard->ClearGlowLegalMoves();
    gameBoard->chosenPiece = piece.cell->id;
}

// Example with moveAlong, a distanceThreshold of 10 and squares 20 units wide: the first step
// comes past 10 units, the start then moves on by 20, and the next step comes past 30 units from
// the press.
bool MouseSlideControl::TryMove(Vec3 travelled) {
    // After a step along, the next comes once the finger is past the middle of the next square.
    const float threshold = stepsAlong > 0 ? std::max(distanceThreshold, squareSize() / 2) : distanceThreshold;
    const ActionType across = std::abs(travelled.x) > threshold
                                  ? (travelled.x < 0 ? ActionType::MoveLeft : ActionType::MoveRight)
                                  : ActionType::None;
    const ActionType along = std::abs(travelled.y) > threshold
                                 ? (travelled.y > 0 ? ActionType::MoveUp : ActionType::MoveDown)
                                 : ActionType::None;
    // The longer axis leads, and y leads when both are equal. With a threshold of 10, a travel of
    // (12, -30) gives MoveDown as the type and MoveRight as the other, which a drag along takes
    // only if down is barred and right is free.
    const bool acrossFirst = std::abs(travelled.x) > std::abs(travelled.y);
    ActionType type = acrossFirst ? across : along;
    const ActionType other = acrossFirst ? along : across;
    if (type == ActionType::None) type = other;
    if (type == ActionType::None) return false;
    // A step that is still on its way leaves the piece where the board does not yet have it.
    if (moveAlong && (gameBoard->pendingBoardActionsCount() > 0 || gameBoard->isAnimating())) return true;
    const BoardState& state = *gameBoard->board->state;
    // A drag that goes on reads the piece by its id from the current state, so that CanMove is
    // asked about the square it has reached by now.
    const Cell* piece = moveAlong ? state.GetCell(dragging->cell->id) : dragging->cell.get();
    if (!piece) return false;
    // A slant drag goes first the way it leans, or else the other way, round what stands in the corner.
    if (!piece->CanMove(Board::ActionToDirection(type), state) && moveAlong && other != ActionType::None &&
        piece->CanMove(Board::ActionToDirection(other), state)) {
        type = other;
    }
    const Cell::Direction direction = Board::ActionToDirection(type);
    if (!piece->CanMove(direction, state)) {
        Refuse(*dragging, type);
        return false;
    }
    if (moveAlong) {
        // The next step needs as far again.
        const Node& board = gameBoard->node();
        startDragPosition += board.TransformPoint(BoardState::DirectionToInt3(direction, gameBoard->zBased).v3()) -
                             board.TransformPoint(Vec3(0));
        refused = ActionType::None;
        ++stepsAlong;
    } else {
        // One step for each press: without dragging, Slide ignores the rest of the swipe.
        dragging = nullptr;
    }
    QueueVerified(*gameBoard, *piece, type);
    return moveAlong;
}

float MouseSlideControl::squareSize() const {
    const Node& board = gameBoard->node();
    return glm::length(board.TransformPoint(Vec3(1, 0, 0)) - board.TransformPoint(Vec3(0)));
}

void MouseSlideControl::Refuse(const CellDescriptor& piece, ActionType type) {
    // A press and a step along both clear refused, so a drag held against a barred way shakes the
    // piece once and not in every frame.
    if (type == refused || !piece.go) return;
    refused = type;
    Node& picture = *piece.go;
    // The rest position is read only when another picture begins to shake. Read again in
    // mid-shake, it would take the shifted place for the resting one, and the picture would drift.
    if (shaking != &picture) {
        shaking = &picture;
        shakingRest = picture.localPosition();
    }
    // One square that way, as the picture's parent counts.
    const Node& board = gameBoard->node();
    const Vec3 square = BoardState::DirectionToInt3(Board::ActionToDirection(type), gameBoard->zBased).v3();
    const Vec3 way = piece.node().InverseTransformPoint(board.TransformPoint(square)) -
                     piece.node().InverseTransformPoint(board.TransformPoint(Vec3(0)));
    // The tween gets its own copy, as shakingRest may belong to another picture before it ends. At
    // t = 1/12 the sine is 1 and the swing 11/12, a shift of 0.11 squares; at t = 1 the swing is 0
    // and the picture is back at rest.
    const Vec3 rest = shakingRest;
    Tween::Run(picture, kShakeSeconds, [picture = Ref<Node>(&picture), rest, way](float t) {
        if (!picture) return;
        const float swing = std::sin(t * kShakeSwings * 2 * std::numbers::pi_v<float>) * (1 - t);
        picture->setLocalPosition(rest + way * (kShakeSquares * swing));
    }).With(Ease::Linear);
}

void MouseSlideControlFrogMiniGame::EnableControls() {
    if (gameBoard) gameBoard->ClearGlowLegalMoves();
}

void MouseSlideControlFrogMiniGame::OnFrame() {
    hover = false;
    // Unlike the base, this waits until no action is pending, and it runs Slide only with an own
    // piece on or near the pointer's square.
    if (!CanPlay() || gameBoard->pendingBoardActionsCount() > 0 || BoardPointer::InClosedGame(node())) return;
    const auto square = BoardPointer::square(*gameBoard, mouseCam, useRayTrace);
    if (CellDescriptor* piece = square ? PieceNear(*square) : nullptr) Slide(piece);
}

CellDescriptor* MouseSlideControlFrogMiniGame::PieceNear(Int3 square) const {
    if (CellDescriptor* piece = PieceAt(square)) return piece;
    // The pointer may be on the upper part of a picture whose piece stands one square below. Only
    // a FrogGirl is also looked for one square further to the left.
    if (CellDescriptor* piece = PieceAt(square + Int3::down)) return piece;
    CellDescriptor* aside = PieceAt(square + Int3::down + Int3::left);
    return aside && aside->cellType == CellType::FrogGirl ? aside : nullptr;
}

}  // namespace Vesk::MiniGames::GraphGame
