/*
 * Projects the pointer's screen position through a camera and brings it to a ray, a world point or
 * a board square.
 */
#include "game/boardgame/controls/board_pointer.h"

#include <stdexcept>

#include "framework/core/mini_game.h"
#include "framework/input/mini_game_pointer.h"
#include "game/boardgame/scene/game_board.h"
#include "game/boardgame/scene/slot_descriptor.h"
#include "platform/render/camera.h"

namespace Vesk::MiniGames::GraphGame::BoardPointer {
namespace {

namespace Pointer = Tarnwick::Controls::MiniGamePointer;

constexpr float kPointerDepth = 10;

const Camera& OrMain(const Camera* camera) {
    if (!camera) camera = Camera::main();
    if (!camera) throw std::runtime_error("a pointer control needs a camera");
    return *camera;
}

}  // namespace

Ray ray(const Camera* camera) {
    return OrMain(camera).ScreenPointToRay(Pointer::mousePosition());
}

Vec3 worldPoint(const Camera* camera) {
    return OrMain(camera).ScreenToWorldPoint(Vec3(Vec2(Pointer::mousePosition()), kPointerDepth));
}

std::optional<Int3> square(const GameBoard& board, const Camera* camera, bool useRays) {
    // The point is taken into the board's own space first, so a moved or turned board still gives
    // its own squares. The result is not checked against the slots here.
    if (OrMain(camera).orthographic && !useRays) return Int3(board.node().InverseTransformPoint(worldPoint(camera)));
    const Ray pointerRay = ray(camera);
    for (const auto& slot : board.slots) {
        if (slot->CollidesWithRay(pointerRay)) return slot->pos();
    }
    return std::nullopt;
}

bool InClosedGame(const Node& control) {
    const auto* game = control.FindAbove<Tarnwick::Components::MiniGame>();
    // Without a mini-game above it, a node does not count as being in a closed game.
    return game && !game->gameOn;
}

}  // namespace Vesk::MiniGames::GraphGame::BoardPointer
