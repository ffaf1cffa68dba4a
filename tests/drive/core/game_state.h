#pragma once

#include <string>
#include <vector>

#include "framework/core/declarations.h"
#include "framework/input/input_layer.h"
#include "tests/drive/core/words.h"

namespace Drive {

using namespace Tarnwick;

/// What the scripted player can see of the running game. Nothing here changes it.
/// A function named for an obstacle says what is in the way, or gives an empty text.
namespace Game {

std::string LevelName();
Controls::InputLayer TopLayer();
/// The active state of every machine that has one.
std::vector<PnC::States::TimelineState*> ActiveStates();
std::vector<std::string> Markers();
/// Null when none is running.
Components::MiniGame* RunningMiniGame();
/// Null in a scene without a bag.
PnC::Inventory::InventoryView* Bag();
/// Null when the level has no such item.
PnC::Inventory::InventoryItem* FindItem(std::string_view name);
/// Without its namespaces.
std::string ClassName(const Object& object);

/// The game is booting, loading, or still behind the cover.
std::string LoadingObstacle();
/// Why this state would not answer a tap.
std::string StateObstacle(const PnC::States::TimelineState& state);
/// Why a press on a button would be lost.
std::string ButtonObstacle();
/// Why the running mini-game, or else the scene, would not answer the player.
std::string PlayObstacle();
/// Why the player would not be free to make a move: a character still walks, or `PlayObstacle`.
std::string IdleObstacle();

/// Someone on the stage is walking, under a command or the player's.
bool AnyoneWalks();
/// Where the cameras put two points of the world, to tell whether they move.
std::vector<Vec2> CameraView();
/// Whether the cameras rest between two views a frame apart: the stage sways a little all the time, but a camera that
/// cuts or glides to a shot moves further in a frame.
bool CamerasRest(const std::vector<Vec2>& now, const std::vector<Vec2>& before);

/// The level, the states, the markers, the top layer and the scheme, on one line.
std::string Status();

}  // namespace Game
}  // namespace Drive
