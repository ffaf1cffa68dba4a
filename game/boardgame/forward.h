#pragma once

// The board framework's classes, declared for headers that only hold them.

#include <memory>
#include <vector>

#include "framework/core/declarations.h"

namespace Platform {
class Animator;
class Collider;
class SoundEmitter;
struct Ray;
}  // namespace Platform

namespace Vesk::MiniGames::GraphGame {

class Board;
class BoardState;
class Cell;
class CellActionGuide;
class CellDescriptor;
class CellRendererBase;
class ConnectorDescriptor;
class GameBoard;
class LevelInfo;
class SlotDescriptor;

using CellPtr = std::shared_ptr<Cell>;
using CellList = std::vector<CellPtr>;
using StatePtr = std::shared_ptr<BoardState>;

}  // namespace Vesk::MiniGames::GraphGame
