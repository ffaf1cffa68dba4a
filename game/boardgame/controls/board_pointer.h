#pragma once

#include <optional>

#include "game/boardgame/model/int3.h"

/// Where the pointer is on a board. A null camera stands for the main one.
namespace Vesk::MiniGames::GraphGame::BoardPointer {

Ray ray(const Camera* camera);
/// Just in front of the camera.
Vec3 worldPoint(const Camera* camera);
/// By rounding under an orthographic camera. Otherwise, or with `useRays`, it is the first square whose collider is
/// hit.
std::optional<Int3> square(const GameBoard& board, const Camera* camera, bool useRays = false);
/// Whether the node lies below a mini-game that is not running.
bool InClosedGame(const Node& control);

}  // namespace Vesk::MiniGames::GraphGame::BoardPointer
