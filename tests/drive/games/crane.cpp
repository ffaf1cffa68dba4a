// `hoist Anvil Cart@2,1` works the magnet crane with the device in hand, as a patient player would: it lifts the
// topmost thing of that name and lets it go above the target.

#include <algorithm>
#include <array>

#include "game/minigames/arcade/crane/machine/scale.h"
#include "game/minigames/arcade/crane/object_info.h"
#include "game/minigames/arcade/crane/rig/crane_pointer.h"
#include "game/minigames/arcade/crane/rig/magnet.h"
#include "game/minigames/arcade/crane/rig/rope_wheel.h"
#include "game/minigames/arcade/crane/rope_magnet_mini_game.h"
#include "platform/physics/body.h"
#include "platform/physics/rope.h"
#include "platform/render/camera.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"
#include "tests/drive/core/hits.h"
#include "tests/drive/core/registry.h"
#include "tests/drive/core/target.h"

namespace Drive {
namespace {

using namespace Vesk::MiniGames::RopeMagnet;

constexpr float kCarryAbove = 14;  // over the thing lifted
constexpr float kDropAbove = 7;
constexpr float kRestingSpeed = 0.5f;
constexpr float kNearEnough = 0.7f;
constexpr float kFullTiltDistance = 2;
constexpr double kLegSeconds = 5;
constexpr double kSteadySeconds = 0.4;
constexpr double kSettleSeconds = 1;
/// Where a neighbour is in the way, the magnet comes down a little to one side.
constexpr std::array kSidesteps{0.0f, 2.5f, -2.5f, 1.0f};

RopeMagnetMiniGame* RunningCrane() {
    return dynamic_cast<RopeMagnetMiniGame*>(Game::RunningMiniGame());
}

std::string CraneIsBusy() {
    const RopeMagnetMiniGame* crane = RunningCrane();
    if (!crane) return "";
    const Scale& scale = *crane->node().FindBelow<Scale>();
    if (scale.theSequenceIsOn || scale.timer > 0) return "the cart is making a delivery";
    // What the magnet carries moves with the finger.
    const auto isMoving = [](const ObjectInfo* object) {
        return !object->isConnected() && glm::length(object->rigidbody->velocity()) > kRestingSpeed;
    };
    return std::ranges::any_of(crane->node().FindAllBelow<ObjectInfo>(), isMoving) ? "the scrap has not come to rest"
                                                                                   : "";
}
DRIVE_BUSY_CHECK(CraneIsBusy);

/// One frame of holding the magnet on and leading it to the point.
void Lead(Driver& driver, const RopeWheel& wheel, Vec3 point) {
    Hands& hands = driver.hands;
    if (hands.usePointer()) {
        const Vec2 finger = OnScreen(point, wheel.node().layer()).value();
        if (hands.pointerIsDown()) return hands.PointerMove(finger);
        WaitForPlayfield(driver, finger);
        return hands.PointerDown(finger);
    }
    const Vec3 wanted = wheel.bounds().ClosestPoint(point + kUp * wheel.ropeUpdater->length);
    const Vec2 way = wanted - wheel.goal;
    hands.SetStick(glm::length(way) < kNearEnough ? Vec2() : ClampLength(way / kFullTiltDistance, 1));
    hands.SetAction("USE", true);
    driver.Frames();
}

/// Until the magnet has hung near the point for a moment, `done` holds, or patience runs out.
void GoTo(Driver& driver, Vec3 point, const std::function<bool()>& done = {}) {
    const double deadline = driver.now() + kLegSeconds;
    double lastFar = driver.now();
    while (RunningCrane() && driver.now() < deadline && !(done && done())) {
        const RopeMagnetMiniGame& crane = *RunningCrane();
        if (glm::distance(crane.magnet->node().position(), point) > 2 * kNearEnough) lastFar = driver.now();
        if (driver.now() > lastFar + kSteadySeconds) return;
        Lead(driver, *crane.ropeWheel, point);
    }
}

/// A finger lifted over the cart drops the load into it: the magnet lets go where the finger was lifted.
void LetGoUnder(Driver& driver, Vec2 finger) {
    const Ref<const RopeMagnetMiniGame> crane = RunningCrane();
    if (!crane || !crane->magnet) return;
    const Ref<const Magnet> magnet = crane->magnet;
    const CranePointer& pointer = *crane->ropeMagnetGO->FindBelow<CranePointer>();
    const Camera& camera = *pointer.camera;
    const Vec3 lifted =
        camera.ScreenToWorldPoint(Vec3(finger, magnet->node().position().z - camera.node().position().z));
    driver.WaitFor([&] { return magnet && magnet->pulling ? "the magnet still holds on" : ""; });
    if (!magnet) return;
    const float off = glm::distance(Vec2(magnet->node().position()), Vec2(lifted));
    if (off > kNearEnough) throw Failure("the magnet let go {:.1f} units away from where the finger was lifted", off);
}

void LetGo(Driver& driver) {
    if (driver.hands.usePointer()) {
        if (driver.hands.pointerIsDown()) {
            const Vec2 finger = driver.hands.pointerPosition();
            driver.hands.PointerUp();
            LetGoUnder(driver, finger);
        }
    } else {
        driver.hands.SetStick({});
        driver.hands.SetAction("USE", false);
    }
    driver.Wait(kSettleSeconds);
}

ObjectInfo& Topmost(const RopeMagnetMiniGame& crane, const std::string& name) {
    auto objects = crane.node().FindAllBelow<ObjectInfo>();
    std::erase_if(objects, [&](const ObjectInfo* object) { return !object->name().ends_with(name); });
    if (objects.empty()) throw Failure("no {} is left", name);
    return *std::ranges::max(objects, {}, [](const ObjectInfo* object) { return object->node().position().y; });
}

/// Whether the magnet came up with anything.
bool Lift(Driver& driver, Vec3 place, float height) {
    const Ref<Magnet> magnet = RunningCrane()->magnet;
    const auto holding = [&] { return magnet && !magnet->currentObject.empty(); };
    GoTo(driver, {magnet->node().position().x, height, 0});
    GoTo(driver, {place.x, height, 0});
    GoTo(driver, place, holding);
    GoTo(driver, {place.x, height, 0});
    return holding();
}

void Hoist(Driver& driver, Words& words) {
    const std::string name = words.Word();
    const Target target(words.Word());
    driver.hands.Wake();
    driver.WaitFor([] { return RunningCrane() ? CraneIsBusy() : "the crane is not running"; });

    const Vec3 place = target.WorldPoint();
    for (const float sidestep : kSidesteps) {
        if (!RunningCrane()) return LetGo(driver);  // won on the way
        const ObjectInfo& object = Topmost(*RunningCrane(), name);
        const float height = object.node().position().y + kCarryAbove;
        if (!Lift(driver, object.node().position() + kRight * sidestep, height)) continue;
        GoTo(driver, {place.x, height, 0});
        GoTo(driver, place + kUp * kDropAbove);
        return LetGo(driver);
    }
    throw Failure("the magnet does not get hold of the {}", name);
}
DRIVE_COMMAND("hoist OBJECT TARGET", Hoist);

}  // namespace
}  // namespace Drive
