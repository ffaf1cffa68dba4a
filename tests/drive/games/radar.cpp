#include "game/minigames/arcade/radar/radar_minigame.h"
#include "game/minigames/arcade/radar/submarine.h"
#include "platform/physics/body_2d.h"
#include "platform/scene/scenes.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/registry.h"
#include "tests/drive/core/target.h"

namespace Drive {
namespace {

using Vesk::MiniGames::Radar::RadarMinigame;

constexpr float kNear = 35;
/// The pilot looks no more often than a child would, and allows for the drift.
constexpr double kReactionSeconds = 0.25;
constexpr float kDriftSeconds = 0.3f;

void Push(Driver& driver, Vec2 way) {
    const bool across = std::abs(way.x) > std::abs(way.y);
    const char* horizontal = way.x > 0 ? "RightBtn" : "LeftBtn";
    const char* vertical = way.y > 0 ? "UpBtn" : "DownBtn";
    if (!driver.hands.usePointer()) return driver.hands.Push(Normalized(way), kReactionSeconds);
    driver.hands.Tap(Target(across ? horizontal : vertical).WaitUntilShown(driver).point, kReactionSeconds);
}

/// Steers the submarine through points of its screen, until the last is reached or the game ends.
void Sail(Driver& driver, Words& words) {
    const Ref<RadarMinigame> game = Scenes::Find<RadarMinigame>();
    if (!game || !game->gameOn) throw Failure("the radar is not on");
    driver.hands.Wake();
    const Body2D& boat = *game->submarine->rigid;
    while (!words.empty()) {
        const std::string point = words.Word();
        const auto way = [&] { return ParsePair(point) - Vec2(boat.node().localPosition()); };
        const double deadline = driver.now() + driver.timeLimit;
        while (game->gameOn && glm::length(way()) > kNear) {
            if (driver.now() > deadline) throw Failure("the submarine does not get to {}", point);
            Push(driver, way() - boat.velocity() * kDriftSeconds);
        }
    }
}

DRIVE_COMMAND("sail X,Y...", Sail);

}  // namespace

}  // namespace Drive
