/*
 * Drives the crows' flights as a small state machine: FlyUp goes from idle through inTransitionUp
 * to up, and FlyDown from up through inTransitionDown back to idle. Contacts and taps refresh
 * lastEnter, and OnFrame calls the crows down once more than a second has passed without either.
 * While its machine runs, CartMovement suspends that timeout through CallUpFromCut and
 * CallDownFromCut. Requests that do not fit the current state are dropped or wait inside the
 * routines.
 */
#include "game/minigames/arcade/crane/machine/crows_manager.h"

#include "framework/core/utils/geometry.h"
#include "framework/input/mini_game_pointer.h"
#include "framework/presentation/clips/clip_ref.h"
#include "game/minigames/arcade/crane/machine/cart_movement.h"
#include "game/minigames/arcade/crane/object_info.h"
#include "game/minigames/arcade/crane/rig/magnet.h"
#include "platform/audio/sound_emitter.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::RopeMagnet {
namespace {

using Tarnwick::ClipRefs::WrapMode;

constexpr float kCatchBreathSeconds = 0.2f;
constexpr double kWarySeconds = 1;

}  // namespace

PLATFORM_TYPE(CrowsManager, Component);

void CrowsManager::Describe(Type<CrowsManager>& type) {
    type.Field("crowsFlimmer", &CrowsManager::crowsFlimmer)
        .Field("crowsUp", &CrowsManager::crowsUp)
        .Field("crowsDown", &CrowsManager::crowsDown)
        .Field("crowsIdle", &CrowsManager::crowsIdle)
        .Field("onCrowUp", &CrowsManager::onCrowUp)
        .Field("onCrowDown", &CrowsManager::onCrowDown)
        .Field("cartMovement", &CrowsManager::cartMovement)
        .Field("camera", &CrowsManager::camera)
        .Operation("CallUp", &CrowsManager::CallUp)
        .Operation("CallDown", &CrowsManager::CallDown)
        .Operation("CallUpFromCut", &CrowsManager::CallUpFromCut)
        .Operation("CallDownFromCut", &CrowsManager::CallDownFromCut)
        .Operation("finishingSequence", &CrowsManager::finishingSequence);
}

void CrowsManager::OnCreate() {
    // The state starts as idle, so this FlyDown waits until the crows have been up for the first
    // time.
    CallDown();
    cartMovement->startMachineSequence.AddOnce(this, &CrowsManager::StartMachineSequence);
}

void CrowsManager::OnOverlapStay(const Contact& contact) {
    if (state == State::inMiddleOfCut) return;
    if (!contact.otherNode().Get<Magnet>() && !ObjectInfo::Of(contact)) return;
    lastEnter = Time::Moment::Now();
    if (crowsFlimmer->currentSequenceName() != crowsUp) CallUp();
}

void CrowsManager::OnFrame() {
    if (Tapped()) {
        // Refreshed in every state, so a tap on crows already in the air restarts the second that
        // is counted below.
        lastEnter = Time::Moment::Now();
        if (state == State::idle) CallUp();
    }
    if (state == State::up && !isInMiddleOfCut && Time::SecondsSince(lastEnter) > kWarySeconds) CallDown();
}

bool CrowsManager::Tapped() const {
    namespace Pointer = Tarnwick::Controls::MiniGamePointer;
    if (!camera || !camera->node().activeInHierarchy() || !crowsFlimmer || !Pointer::MouseIsClickDown()) return false;
    const Bounds drawn = Tarnwick::Utils::Extensions::TotalMeshBounds(crowsFlimmer->node());
    // The depth from camera to crows puts the tapped point on their plane: crows at z = 4 and a
    // camera at z = -10 give 14. Only x and y are compared after that.
    const Vec3 point = camera->ScreenToWorldPoint(Pointer::mousePosition() +
                                                  kForward * (drawn.center.z - camera->node().position().z));
    return drawn.size != Vec3(0) && point.x >= drawn.min().x && point.x <= drawn.max().x && point.y >= drawn.min().y &&
           point.y <= drawn.max().y;
}

void CrowsManager::CallUpFromCut() {
    CallUp();
    isInMiddleOfCut = true;
}

void CrowsManager::CallDownFromCut() {
    CallDown();
    isInMiddleOfCut = false;
}

// Changes the picture alone. The state stays idle, so CartMovement::WaitForCrows is not held up
// and CallUpFromCut can still start FlyUp.
void CrowsManager::StartMachineSequence() {
    if (state == State::up || state == State::inTransitionUp || state == State::inTransitionDown) return;
    crowsFlimmer->SetSequence(crowsUp, true, WrapMode::Once);
}

Routine CrowsManager::FlyUp() {
    if (state != State::idle) co_return;
    if (onCrowUp) onCrowUp->Play();
    crowsFlimmer->SetSequence(crowsUp, true, WrapMode::Once);
    // Set before the wait, so a second CallUp in the meantime finds the crows no longer idle and
    // does nothing.
    state = State::inTransitionUp;
    co_await Seconds(crowsFlimmer->clipDuration() + kCatchBreathSeconds);
    if (state != State::inMiddleOfCut) state = State::up;
}

Routine CrowsManager::FlyDown() {
    // A call made during the ascent is dropped, not queued; OnFrame asks again once the crows are
    // up and the second has passed.
    if (state == State::inTransitionUp) co_return;
    if (state != State::inMiddleOfCut) co_await Until([this] { return state == State::up; });
    // Several calls may be waiting for up at once; the first to pass starts the clip, and the
    // others leave here.
    if (crowsFlimmer->currentSequenceName() == crowsDown) co_return;
    if (onCrowDown) onCrowDown->Play();
    crowsFlimmer->SetSequence(crowsDown, true, WrapMode::Once);
    state = State::inTransitionDown;
    co_await Seconds(crowsFlimmer->clipDuration() + kCatchBreathSeconds);
    state = State::idle;
}

Routine CrowsManager::Settle() {
    co_await crowsFlimmer->PlaySeqDo(crowsDown);
    crowsFlimmer->SetSequence(crowsIdle, true, WrapMode::Loop);
}

}  // namespace Vesk::MiniGames::RopeMagnet
