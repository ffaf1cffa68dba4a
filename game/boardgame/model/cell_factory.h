#pragma once

#include <optional>
#include <string_view>
#include <typeinfo>

#include "game/boardgame/model/cell.h"
#include "platform/core/engine.h"

namespace Vesk::MiniGames::GraphGame {

// clang-format off
/// The kinds of piece. Each is named as its class is; `Rock` has none.
PLATFORM_ENUM(CellType,
    GoPawn, Soldier, Star, Goal, Block, Monster, Frog, OldBlack, Fox, Goose, Gear, GearSource, ClockBlock, SliderPiece,
    GearTarget, LargeGear, LargeSlidingPiece, LSlidingPiece, Dog, Sheep, SheepGoal, BlackCrab, WhiteCrab, MiniCrab, Rock,
    SourceCrystal, ColorCrystal, DirectionalCrystal, GoalCrystal, BlockCrystal, FrogBoy, FrogGirl, FrogFrog);
// clang-format on

/// Makes pieces by the dotted name of their class.
namespace CellFactory {

inline constexpr std::string_view kDefaultNameSpace = "Vesk.MiniGames.GraphGame";

bool Register(const std::type_info& kind, CellPtr (*create)());
/// Null when there is no such class in that namespace, nor outside any.
CellPtr Create(CellType cellType, std::string_view classPath);
std::optional<CellType> TypeOf(const std::type_info& kind);

}  // namespace CellFactory

}  // namespace Vesk::MiniGames::GraphGame

/// Lets scenes place this kind of piece. Once, in the class's source file.
#define BOARD_PIECE(Class)                                                           \
    [[maybe_unused]] static const bool PLATFORM_JOIN(pieceRegistered, __COUNTER__) = \
        ::Vesk::MiniGames::GraphGame::CellFactory::Register(                         \
            typeid(Class), []() -> ::Vesk::MiniGames::GraphGame::CellPtr { return std::make_shared<Class>(); })
