#pragma once

#include "game/minigames/board/wolves/wolf_board.h"

/// The rules of wolves and sheep.
namespace Vesk::MiniGames::WolfenSheep::WonfenDataManipulator {

/// It does not ask whether the step is a diagonal one.
bool IsValidMove(const WolfBoard& board, const WolfMove& move);
std::vector<WolfMove> GetAllValidMoves(const WolfBoard& board, const WolfBoard::Piece& piece);
/// Those of the side to move.
std::vector<WolfMove> GetAllValidMoves(const WolfBoard& board);

/// The board after the move; throws for an invalid one. Its `turn` is always 1 and its `state` judges the board before
/// the move, so the wolves never get a turn: a game that hosts these rules has to settle both.
WolfBoard MakeMove(const WolfBoard& board, const WolfMove& move);

bool WolvesWon(const WolfBoard& board);
bool SheepWon(const WolfBoard& board);

}  // namespace Vesk::MiniGames::WolfenSheep::WonfenDataManipulator
