/*
 * Carries a weighed load into a machine and pays for it in chips. The scale's theWeightIsRight
 * event starts Deliver when the track is clean, and RunIntoObstacle otherwise. Deliver is one long
 * routine: it drives in, waits for the crows, runs the machine, pays out and drives back. The load
 * stays listed in scale->objectInfos until PayOut has paid for it. The events startMachineSequence
 * and finishMachineSequence bracket a delivery for listeners such as the camera; OnRestart can cut
 * in at any point and fires the second one too.
 */
#include "game/minigames/arcade/crane/machine/cart_movement.h"

#include "framework/presentation/clips/clip_ref.h"
#include "game/minigames/arcade/crane/machine/crows_manager.h"
#include "game/minigames/arcade/crane/machine/scale.h"
#include "game/minigames/arcade/crane/machine/volumes.h"
#include "game/minigames/arcade/crane/object_info.h"
#include "game/minigames/arcade/crane/rope_magnet_mini_game.h"
#include "platform/audio/sound_emitter.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::RopeMagnet {
namespace {

constexpr float kDepartureSeconds = 1;
constexpr float kSwallowSeconds = 0.5f;
constexpr float kSecondsBetweenChips = 0.2f;
/// The cart backs out this long before the machine has finished.
constexpr float kEarlyReturnSeconds = 1;
constexpr float kLookAhead = 100;
constexpr float kTouchingDistance = 1e-5f;

void PlayIfSet(SoundEmitter* emitter) {
    if (emitter) emitter->Play();
}

void DestroyAll(ObjectList& objects) {
    // The list is emptied before the first node goes, so whatever runs during DestroyNow finds it
    // empty and not half destroyed.
    for (const Ref<ObjectInfo>& object : std::exchange(objects, {})) {
        if (object) object->node().DestroyNow();
    }
}

}  // namespace

PLATFORM_TYPE(CartMovement, Component);

void CartMovement::Describe(Type<CartMovement>& type) {
    type.Field("ropeMagnetMiniGame", &CartMovement::ropeMagnetMiniGame)
        .Field("scale", &CartMovement::scale)
        .Field("trackChecker", &CartMovement::trackChecker)
        .Field("crowsManager", &CartMovement::crowsManager)
        .Field("speed", &CartMovement::speed)
        .Field("targetPositionInMachine", &CartMovement::targetPositionInMachine)
        .Field("targetPositionOutMachine", &CartMovement::targetPositionOutMachine)
        .Field("machineTopFlimmer", &CartMovement::machineTopFlimmer)
        .Field("machineBackFlimmer", &CartMovement::machineBackFlimmer)
        .Field("crowsMachineFlimmer", &CartMovement::crowsMachineFlimmer)
        .Field("coin", &CartMovement::coin)
        .Field("coinHole", &CartMovement::coinHole)
        .Field("coinVelocity", &CartMovement::coinVelocity)
        .Field("offsetX", &CartMovement::offsetX)
        .Field("offsetY", &CartMovement::offsetY)
        .Field("coinAngularVelocity", &CartMovement::coinAngularVelocity)
        .Field("onStartMoving", &CartMovement::onStartMoving)
        .Field("onMachineActive", &CartMovement::onMachineActive)
        .Field("onCoinDrop", &CartMovement::onCoinDrop)
        .Field("cartGoOut", &CartMovement::cartGoOut);
}

void CartMovement::OnEnable() {
    rb = node().Get<Body>();
    cartOriginalsSpot = node().position();
    ropeMagnetMiniGame->onRestart.AddOnce(this, &CartMovement::OnRestart);
    scale->theWeightIsRight.AddOnce(this, &CartMovement::TheWeightIsRight);
}

void CartMovement::OnDisable() {
    if (ropeMagnetMiniGame) ropeMagnetMiniGame->onRestart.RemoveAll(this);
    if (scale) scale->theWeightIsRight.RemoveAll(this);
}

void CartMovement::TheWeightIsRight() {
    Start(trackChecker->trackIsClean() ? Deliver() : RunIntoObstacle());
}

void CartMovement::OnRestart() {
    // This comes first, since a delivery left running would go on moving the cart and paying chips
    // after the reset.
    StopAllRoutines();
    node().setPosition(cartOriginalsSpot);
    rb->MoveTo(cartOriginalsSpot);  // in place of a step that is still to come
    scale->onTheWayOut = true;
    PlayMachine("machine_idle", true);
    finishMachineSequence();
    DestroyAll(chips);
    DestroyAll(scale->objectInfos);
}

// A delivery

Routine CartMovement::Deliver() {
    startMachineSequence();
    co_await Seconds(kDepartureSeconds);
    PlayIfSet(onStartMoving);
    // The loose pieces, made kinematic by SecureLoad, become children of the cart so that they
    // ride with it.
    for (ObjectInfo* object : SecureLoad()) object->node().SetParent(&node());
    co_await DriveTo(targetPositionInMachine->position().x);
    co_await WaitForCrows();

    PlayIfSet(onMachineActive);
    // This is the method, not the event of nearly the same name: the event fired before departure,
    // while this sets the machine going.
    StartMachineSequence();
    co_await Seconds(machineTopFlimmer->clipDuration());
    co_await PayOut();

    scale->onTheWayOut = true;
    co_await DriveTo(targetPositionOutMachine->position().x);
    co_await Seconds(crowsMachineFlimmer->clipDuration());
    finishMachineSequence();
    crowsManager->CallDownFromCut();
}

ObjectList CartMovement::SecureLoad() {
    ObjectList load = scale->objectInfos;
    // Works on a copy: empty and connected entries are left as they are and stay in the scale's
    // own list.
    std::erase_if(load, [](const Ref<ObjectInfo>& object) { return !object || object->isConnected(); });
    for (ObjectInfo* object : load) {
        object->rigidbody->kinematic = true;
        object->weight = 0;
    }
    return load;
}

// Moves x alone, one physics step at a time. The exact comparison can end because MoveTowards
// lands on x when less than a step is left: with steps of 0.04, the way from 1.0 to 1.1 goes 1.04,
// 1.08, 1.1. speed must be above zero, or a cart that is not yet at x never gets there.
Routine CartMovement::DriveTo(float x) {
    while (rb->position().x != x) {
        Vec3 next = rb->position();
        next.x = MoveTowards(next.x, x, speed * Time::kPhysicsStep);
        rb->MoveTo(next);
        co_await NextPhysicsStep();
    }
}

Routine CartMovement::WaitForCrows() {
    using State = CrowsManager::State;
    co_await Seconds(crowsManager->crowsFlimmer->clipDuration());
    // Crows that are up let the delivery go on; in any other state the cart waits until they are
    // down or idle.
    if (crowsManager->state != State::up)
        co_await Until([this] { return crowsManager->state == State::down || crowsManager->state == State::idle; });
    co_await Seconds(kSwallowSeconds);
}

void CartMovement::StartMachineSequence() {
    PlayMachine("machine_long", false);
    crowsManager->CallUpFromCut();
    for (ObjectInfo* object : scale->objectInfos) {
        if (object) object->node().SetActive(false);  // It stays listed, to be paid for.
    }
}

// Pays one chip for the load and one more for each chip in it: two chips among five pieces give 1
// + 2 = 3, the last two each after a wait of 0.2 seconds.
Routine CartMovement::PayOut() {
    PlayMachine("coin_out_long", false);
    PlayIfSet(onCoinDrop);
    GiveChip();
    // Taken as a copy, since the scale's list may change during the waits in the loop.
    const ObjectList load = scale->objectInfos;
    for (const Ref<ObjectInfo>& object : load) {
        if (!object || object->objectType != ObjectInfo::ObjectType::Chip) continue;
        co_await Seconds(kSecondsBetweenChips);
        GiveChip();
    }
    PlayIfSet(cartGoOut);
    scale->objectInfos.clear();
    // Counted from the last chip, so five chips in the load keep the cart inside a second longer
    // than none.
    co_await Seconds(machineTopFlimmer->clipDuration() - kEarlyReturnSeconds);
}

void CartMovement::GiveChip() {
    Node& copy = coin->Clone(coin->parent());
    copy.setPosition(coinHole->position());
    copy.SetActive(true);
    auto* chip = copy.Get<ObjectInfo>();
    chip->Fling(coinVelocity, {offsetX, offsetY}, coinAngularVelocity);
    chips.emplace_back(chip);
}

void CartMovement::PlayMachine(std::string_view sequence, bool loop) {
    using Tarnwick::ClipRefs::WrapMode;
    for (ClipRef* clip : {machineTopFlimmer, machineBackFlimmer})
        clip->SetSequence(sequence, true, loop ? WrapMode::Loop : WrapMode::Once);
}

// A blocked track

Routine CartMovement::RunIntoObstacle() {
    SecureLoad();
    const auto hit = Physics::Raycast({node().position(), kRight}, kLookAhead);
    if (hit && hit->collider->node().Get<ObjectInfo>()) target = &hit->collider->node();
    if (!target) target = &trackChecker->firstObstacle()->node();
    // Heads for the obstacle along all three axes, by frames and not by physics steps. target is
    // tested on every pass because it may vanish during the wait.
    while (target && glm::distance(node().position(), target->position()) >= kTouchingDistance) {
        node().setPosition(MoveTowards(node().position(), target->position(), speed * Time::delta()));
        co_await NextFrame();
    }
}

}  // namespace Vesk::MiniGames::RopeMagnet
