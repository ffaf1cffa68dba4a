/*
 * Lets a pad play the frogs game in two states. While selecting, a sideways push goes to a
 * neighbouring frog, an up or down push takes hold of the selected one, and a use makes it hop.
 * While holding, movement drags the frog until a sideways push or a short silence lets it go. The
 * handlers for input do nothing unless the game is idle and a frog is selected.
 */
#include "game/minigames/assembly/frogs/frogs_gamepad_controls.h"

#include "framework/input/gamepad/go_select.h"
#include "game/minigames/assembly/frogs/draggable_frog.h"
#include "game/minigames/assembly/frogs/frogs_minigame.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Frogs {
namespace {

constexpr float kPushLength = 0.5f;
constexpr double kLetGoSeconds = 0.1;
constexpr double kHopRepeatSeconds = 0.3;

}  // namespace

PLATFORM_TYPE(FrogsGamepadControls, Tarnwick::Controls::GamepadToggleMoveControls);

void FrogsGamepadControls::Describe(Type<FrogsGamepadControls>& type) {
    type.Field("speed", &FrogsGamepadControls::speed)
        .Field("dragEndAudio", &FrogsGamepadControls::dragEndAudio)
        .Field("dragStartAudio", &FrogsGamepadControls::dragStartAudio);
}

FrogsMinigame& FrogsGamepadControls::game() const {
    return dynamic_cast<FrogsMinigame&>(*minigame);
}

DraggableFrog* FrogsGamepadControls::selectedFrog() const {
    return dynamic_cast<DraggableFrog*>(selected.get());
}

bool FrogsGamepadControls::gameIsIdle() const {
    // The second half also vouches for the pointer: handlers that pass this check use
    // selectedFrog() without testing it again.
    return game().state == FrogsMinigame::State::Idle && selectedFrog();
}

void FrogsGamepadControls::Init() {
    selectables.assign(game().frogs.begin(), game().frogs.end());
    selected = selectables.empty() ? nullptr : selectables.front();
}

void FrogsGamepadControls::OnFrame() {
    // A released stick is noticed only by silence: each drag step renews lastMove, and a tenth of
    // a second without one ends the drag.
    if (state == State::TakeAction && Time::SecondsSince(lastMove) > kLetGoSeconds) EndDrag();
}

void FrogsGamepadControls::MoveSelection(Vec3 direction) {
    if (!gameIsIdle()) return;
    // The height of the push alone decides: (0.8, 0.3) picks a neighbour, while (0.7, 0.7) takes
    // hold of the frog.
    if (std::abs(direction.y) <= kPushLength) return SelectNeighbour(direction);
    if (selectedFrog()->locked) return;
    state = State::TakeAction;
    selectedFrog()->BeginDrag();
    // Without this, OnFrame would compare with the last drag and could let go before the first
    // step arrives.
    lastMove = Time::Moment::Now();
}

/// The nearest frog that way, passing over locked ones.
void FrogsGamepadControls::SelectNeighbour(Vec3 direction) {
    const Vec3 origin = selectedFrog()->node().position();
    const auto distance = [&](DraggableFrog* frog) { return DistanceNotIncludingZ(origin, frog->node().position()); };
    DraggableFrog* nearest = nullptr;
    for (DraggableFrog* frog : game().frogs) {
        // The selected frog is left out because it lies at distance 0, has no direction and would
        // otherwise compete as the nearest.
        if (frog->locked || frog == selectedFrog()) continue;
        const Vec3 way(Normalized(Vec2(frog->node().position() - origin)), 0);
        // For a push of (1, 0), a frog 3 across and 4 up lies along (0.6, 0.8), which gives 0.6; a
        // directionThreshold of 0.5 lets it through and 0.7 does not.
        if (DotProductV2(way, direction) < directionThreshold) continue;
        if (!nearest || distance(frog) < distance(nearest)) nearest = frog;
    }
    if (!nearest) return;
    // The old frog has to be told before selected changes, or it would keep its highlight.
    selected->Select(false);
    selected = nearest;
    selected->Select(true);
    if (goSelect) goSelect->SetGoal(&nearest->node());
}

void FrogsGamepadControls::OnTakeActionStateMove(Vec2 movement) {
    if (!gameIsIdle()) return;
    if (std::abs(movement.x) > kPushLength) return EndDrag();
    // The exchange plays the sound on the first step of a drag only; merely taking hold is silent.
    if (!std::exchange(isDragging, true)) dragStartAudio->Play();
    selectedFrog()->DragOffset(Vec3(movement, 0) * speed * Time::delta());
    lastMove = Time::Moment::Now();
}

void FrogsGamepadControls::EndDrag() {
    state = State::Select;
    isDragging = false;
    selectedFrog()->EndDrag();
    dragEndAudio->Play();
}

void FrogsGamepadControls::OnSelectStateUse() {
    // The pause of 0.3 s is shorter than a hop of 0.5 s, so it does not by itself wait for a hop
    // to end. GoToNextSlot then replaces the hop and counts on from the slot nearest to the frog.
    if (!gameIsIdle() || selectedFrog()->locked || Time::SecondsSince(lastClick) < kHopRepeatSeconds) return;
    selectedFrog()->GoToNextSlot();
    dragStartAudio->Play();
    isDragging = false;
    lastClick = Time::Moment::Now();
}

void FrogsGamepadControls::OnSelectStateBack() {
    if (!gameIsIdle()) return;
    game().CloseGameFail();
    selected->Select(false);
    isDragging = false;
}

}  // namespace Vesk::MiniGames::Frogs
