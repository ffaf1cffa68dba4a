#include "game/minigames/arcade/crane/rig/crane_pointer.h"

#include <algorithm>
#include <limits>

#include "framework/input/mini_game_pointer.h"
#include "game/minigames/arcade/crane/machine/crows_manager.h"
#include "game/minigames/arcade/crane/rig/magnet.h"
#include "game/minigames/arcade/crane/rig/rope_controller.h"
#include "game/minigames/arcade/crane/rig/rope_wheel.h"
#include "game/minigames/arcade/crane/rope_magnet_mini_game.h"
#include "platform/physics/body.h"
#include "platform/physics/rope.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"
#include "platform/ui/events/ui_events.h"

namespace Vesk::MiniGames::RopeMagnet {
namespace {

namespace Pointer = Tarnwick::Controls::MiniGamePointer;

/// Nearer than this to a place on the way, the magnet heads for the next; and to the last, it lets go there.
constexpr float kThere = 0.5f;
/// A finger goes this far before its way has a new place.
constexpr float kStride = 0.4f;
/// So many steps without coming nearer, and the magnet gives up the places this near that it cannot get to.
constexpr int kStallSteps = 2;
constexpr float kBlockedReach = 3;
constexpr int kJammedSteps = 15;
/// Once the finger is lifted the magnet has this long to get there, or it lets go where it is.
constexpr double kLongestCatchUp = 4;

}  // namespace

PLATFORM_TYPE(CranePointer, Component);

void CranePointer::Describe(Type<CranePointer>& type) {
    type.Field("controller", &CranePointer::controller)
        .Field("camera", &CranePointer::camera)
        .Field("crows", &CranePointer::crows)
        .Field("catchUpSeconds", &CranePointer::catchUpSeconds)
        .Field("topSpeed", &CranePointer::topSpeed);
}

void CranePointer::OnFrame() {
    RopeController& rope = *controller;
    if (!rope.miniGame->gameOn || rope.cutIsOn()) return Stop();
    // Not a press on the HUD, nor a tap on the crows.
    if (Pointer::MouseIsClickDown() && !UiEvents::Get().TopAt(Pointer::mousePosition()) && !(crows && crows->Tapped()))
        holding = true;
    if (holding && Pointer::MouseIsDown()) {
        const Vec3 place = Reachable(Pointer::mousePosition());
        if (way.empty()) {
            stalled = 0;
            lastDistance = std::numeric_limits<float>::infinity();
        }
        if (way.empty() || glm::distance(way.back(), place) > kStride) way.push_back(place);
        way.back() = place;
    } else if (std::exchange(holding, false)) {
        lettingGoBy = Time::now() + kLongestCatchUp;
    }
    if (!holding && !way.empty() && Time::now() > lettingGoBy) way.clear();
    rope.magnet->aims = Aims();
    rope.ClickMagnet(!way.empty());
    rope.MouseMove(Vec2());
}

void CranePointer::OnPhysicsStep() {
    RopeController& rope = *controller;
    if (way.empty() || !rope.miniGame->gameOn || rope.cutIsOn()) return;
    auto* body = dynamic_cast<Body*>(rope.magnet->rigid.get());
    if (!body || body->kinematic) return;

    // On past each place that it has reached, and past those near it that it cannot reach, as on a weight it has come
    // down on. At the last, once the finger is lifted, it lets go.
    const Vec3 at = body->position();
    const float distance = glm::distance(at, way.front());
    stalled = distance > lastDistance - 0.01f ? stalled + 1 : 0;
    while (!way.empty() && glm::distance(at, way.front()) < kThere && (way.size() > 1 || !holding)) way.pop_front();
    if (stalled >= kStallSteps) {
        while (way.size() > 1 && glm::distance(at, way.front()) < kBlockedReach) way.pop_front();
        if (!holding && way.size() == 1 && glm::distance(at, way.front()) < kBlockedReach) way.clear();
    }
    // Held up for good, as by a weight jammed against the cart, it lets go there once the finger is lifted.
    if (!holding && stalled >= kJammedSteps) way.clear();
    if (way.empty()) return;
    lastDistance = glm::distance(at, way.front());

    // At full speed along the way, and slowing only near its end.
    float left = lastDistance;
    for (std::size_t i = 1; i < way.size(); ++i) left += glm::distance(way[i - 1], way[i]);
    const float speed = std::min({topSpeed, left / catchUpSeconds, lastDistance / Time::delta()});
    const Vec3 velocity = lastDistance > 0 ? (way.front() - at) / lastDistance * speed : Vec3(0);
    body->setVelocity(velocity);
    // The wheel goes to where the magnet will be after this step: the rope neither holds it back nor drags it.
    RopeWheel& wheel = *rope.ropeWheel;
    wheel.Lead(body->position() + velocity * Time::delta() + kUp * wheel.ropeUpdater->length);
}

std::vector<Vec3> CranePointer::Aims() const {
    std::vector<Vec3> aims;
    float before = controller->magnet->node().position().y;
    for (std::size_t i = 0; i < way.size(); ++i) {
        const bool last = i + 1 == way.size();
        if (last || (way[i].y < before && way[i].y <= way[i + 1].y)) aims.push_back(way[i]);
        before = way[i].y;
    }
    return aims;
}

Vec3 CranePointer::Reachable(Vec2 screenPoint) const {
    const RopeWheel& wheel = *controller->ropeWheel;
    const Vec3 finger = camera->ScreenPointToRay(screenPoint).origin;
    const Vec3 hanging = kUp * wheel.ropeUpdater->length;
    Vec3 place = wheel.bounds().ClosestPoint(finger + hanging) - hanging;
    place.z = controller->magnet->node().position().z;
    return place;
}

void CranePointer::Stop() {
    if (!holding && way.empty()) return;
    holding = false;
    way.clear();
    controller->magnet->aims.clear();
    controller->ClickMagnet(false);
}

}  // namespace Vesk::MiniGames::RopeMagnet
