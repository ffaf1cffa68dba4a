/*
 * Holds three small scene behaviours: a node that outlives scene loads, a spinner, and things that
 * fall, tumble and start again at the top. The last two share Turn for their rotation.
 */
#include "framework/presentation/effects/scene_odds.h"

#include "platform/math/random.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type.h"

namespace Tarnwick {
namespace {

constexpr float kSlowestTumble = 0.1f;  // degrees a second
constexpr float kFastestTumble = 3;

void Turn(Node& node, float degrees) {
    // Multiplying on the right turns the node about its own z axis. Normalising stops rounding
    // errors from building up over many frames.
    node.setLocalRotation(glm::normalize(node.localRotation() * AngleAxis(degrees, kForward)));
}

}  // namespace

PLATFORM_TYPE(DontDestory, Component);
PLATFORM_TYPE(RotateLoader, Component);
PLATFORM_TYPE(FallDownAnim, Component);

void DontDestory::OnCreate() {
    Scenes::KeepAcrossLoads(node());
}

void RotateLoader::Describe(Type<RotateLoader>& type) {
    type.Field("speed", &RotateLoader::speed).ShortForm("speed");
}

void RotateLoader::OnFrame() {
    Turn(node(), speed * Time::unscaledDelta());
}

void FallDownAnim::Describe(Type<FallDownAnim>& type) {
    type.Field("firstPosUp", &FallDownAnim::firstPosUp)
        .Field("secondPosUp", &FallDownAnim::secondPosUp)
        .Field("endPosDown", &FallDownAnim::endPosDown)
        .Field("offset", &FallDownAnim::offset)
        .Field("fallSpeed", &FallDownAnim::fallSpeed)
        .Field("isGroupObject", &FallDownAnim::isGroupObject);
}

void FallDownAnim::OnCreate() {
    DrawRotateSpeed();
    if (isGroupObject) std::ranges::copy(node().children(), std::back_inserter(myChilds));
}

void FallDownAnim::OnFrame() {
    if (!isGroupObject) Fall(node());
    // The list is empty unless this is a group, so a single node falls just once a frame. A child
    // destroyed since creation is skipped.
    for (const Ref<Node>& child : myChilds) {
        if (child) Fall(*child);
    }
}

void FallDownAnim::Fall(Node& thing) {
    if (thing.position().y > endPosDown->position().y) {
        thing.setPosition(thing.position() - kUp * (fallSpeed * Time::delta()));
        Turn(thing, rotateSpeed);
        return;
    }
    Vec3 start;
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // Each axis is drawn separately, which fills the whole box: corner heights of 10 and 12
        // with an offset of 1 give a start between 11 and 13.
        start[axis] = Random::shared().Range(firstPosUp->position()[axis], secondPosUp->position()[axis]);
    }
    thing.setPosition(start + offset);
    // The speed is shared, so one child reaching the floor changes the tumble of its whole group.
    DrawRotateSpeed();
}

void FallDownAnim::DrawRotateSpeed() {
    rotateSpeed = Random::shared().Range(kSlowestTumble, kFastestTumble) * Time::delta();
}

}  // namespace Tarnwick
