/*
 * Runs the gamepad for the duck game as a small state machine of `Select`, `TakeAction` and
 * `Disabled`. `OnFrame` moves between the states by the game's readiness and the USE key, while
 * the stick handlers pass an action to the view of the selected duck. A completed action goes
 * through `EndAction`, which notes the time and drops to `Disabled`; `OnFrame` then reopens the
 * controls once game, board and views accept input. The energy overlay is shown on entering
 * `TakeAction` and hidden on entering the other two.
 */
#include "game/minigames/logic/ducks/ducks_gamepad_controls.h"

#include <algorithm>

#include "framework/input/controls_settings.h"
#include "framework/input/gamepad/go_select.h"
#include "framework/input/input_controller_manager.h"
#include "framework/ui/play_state.h"
#include "game/minigames/logic/ducks/duck_minigame.h"
#include "game/minigames/logic/ducks/views/duck_board_renderer.h"
#include "game/minigames/logic/ducks/views/duck_renderer.h"
#include "game/minigames/logic/ducks/views/energy_overlay.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ducks {

using namespace Tarnwick::Controls;
namespace Play = Tarnwick::Play;

namespace {

constexpr float kPushLength = 0.5f;
constexpr double kStepRestSeconds = 0.5;
constexpr double kPassRestSeconds = 0.4;

}  // namespace

PLATFORM_TYPE(DucksGamepadControls, GamepadToggleMoveControls);

void DucksGamepadControls::Describe(Type<DucksGamepadControls>& type) {
    type.Field("accessibilityMode", &DucksGamepadControls::accessibilityMode);
}

DuckMinigame& DucksGamepadControls::game() const {
    return dynamic_cast<DuckMinigame&>(*minigame);
}

DuckRenderer* DucksGamepadControls::GetDuck(ISelectable* selectable) {
    // The selectable is only an interface, so it is cast to a component first, and the view is
    // then sought from its node upwards. A null selectable, or one that is no component, gives
    // null.
    const auto* component = dynamic_cast<Component*>(selectable);
    return component ? component->node().FindAbove<DuckRenderer>(Search::IncludeInactive) : nullptr;
}

bool DucksGamepadControls::isResting() const {
    // The limit depends on the state at the time of asking: 0.45 seconds after an action a pass is
    // accepted in `TakeAction`, while a step in `Select` must still wait.
    return Time::SecondsSince(lastAction) < (state == State::TakeAction ? kPassRestSeconds : kStepRestSeconds);
}

bool DucksGamepadControls::useIsHeld() const {
    return Play::input()->IsDown(layer, ActionCommand::USE);
}

void DucksGamepadControls::Init() {
    const auto& views = game().boardRenderer->ducks;
    selectables.assign(views.begin(), views.end());
    // The views are sorted by lane, so the first is the topmost duck, and a place in `selectables`
    // follows the lane order that `MoveSelection` relies on.
    selected = selectables.empty() ? nullptr : selectables.front();
    Play::input()->onActionCommand.AddOnce(this, &DucksGamepadControls::OnActionCommand);
    minigame->onRestart.AddOnce(this, &DucksGamepadControls::OnRestart);
}

void DucksGamepadControls::OnDestroy() {
    // The input manager and the game may already be gone at this point, so both are tested.
    if (auto* input = Play::input()) input->onActionCommand.RemoveAll(this);
    if (minigame) minigame->onRestart.RemoveAll(this);
}

void DucksGamepadControls::OnActionCommand(InputLayer /*eventLayer*/, ActionCommand command) {
    if (!minigame->gameOn || !accessibilityMode) return;
    if (command == ActionCommand::USE || command == ActionCommand::BACK) isActive = !isActive;
}

void DucksGamepadControls::OnRestart() {
    // The latch is cleared first, or the next change to `Select` would lead straight into passing
    // gas.
    isActive = false;
    GotoDisabledState();
}

// States

void DucksGamepadControls::OnFrame() {
    if (!ControlsSettings::isGamePadKeyboard()) return;
    const bool playable = minigame->gameOn && game().isActiveControls();
    if (state == State::Select) {
        if ((accessibilityMode && !isActive) || !playable) GotoDisabledState();
        if (useIsHeld()) GotoTakeActionState();
    }
    if (state == State::TakeAction && (!playable || !useIsHeld())) GotoDisabledState();
    // Tested last, so letting go of USE passes through `Disabled` and can be back in `Select`
    // within the same frame.
    if (state == State::Disabled && playable) GotoStateSelect();
}

void DucksGamepadControls::GotoStateSelect() {
    // With USE still held after a pass, the controls return directly to passing, so one hold
    // serves for several passes.
    if (useIsHeld() || isActive) return GotoTakeActionState();
    state = State::Select;
    game().energyOverlay->Hide();
    DuckRenderer* view = GetDuck(selected);
    if (!view) return;
    // The pointer may have woken another duck before the pad took over.
    if (!view->selected) UpdateSelection();
    view->UpdateActions();
}

void DucksGamepadControls::GotoTakeActionState() {
    // The state changes even when no duck is found; only the overlay and the arrows need a view.
    state = State::TakeAction;
    if (goSelect) goSelect->SetGoal(nullptr);
    DuckRenderer* view = GetDuck(selected);
    if (!view) return;
    game().energyOverlay->SetDuck(*view);
    game().energyOverlay->Show();
    view->HideActions();
}

void DucksGamepadControls::GotoDisabledState() {
    state = State::Disabled;
    game().energyOverlay->Hide();
    if (DuckRenderer* view = GetDuck(selected)) view->HideActions();
}

// The stick

void DucksGamepadControls::OnSelectStateMove(Vec2 stick) {
    DuckRenderer* view = GetDuck(selected);
    if (!view || !game().boardRenderer->noAnimations() || isResting()) return;
    // Only the stronger axis counts, and a tie goes to up and down. A push of (0.6, 0.7) is
    // vertical with strength 0.7, and one of exactly 0.5 is still too weak.
    const bool sideways = std::abs(stick.x) > std::abs(stick.y);
    if (std::abs(sideways ? stick.x : stick.y) <= kPushLength) return view->HideActions();

    if (sideways) {
        view->DoAction(stick.x > 0 ? ActionType::Back : ActionType::Forward);  // the course runs to the left
    } else {
        // A push past the first or last duck returns before `EndAction`, so it starts no rest and
        // the controls stay in `Select`.
        if (selected == (stick.y > 0 ? selectables.front() : selectables.back())) return;
        MoveSelection({stick, 0});
    }
    EndAction();
    view->HideActions();
}

void DucksGamepadControls::MoveSelection(Vec3 direction) {
    if (!minigame->gameOn || !selected) return;
    const auto lane = std::ranges::find(selectables, selected.get()) - selectables.begin();
    // Up means one place lower in the list. From place 0, up gives -1, which is clamped back to 0.
    const auto next = std::clamp<std::ptrdiff_t>(lane + (direction.y > 0 ? -1 : 1), 0, std::ssize(selectables) - 1);
    // The old duck is released before the next is chosen, so this method does not leave two
    // selected at once.
    selected->Select(false);
    selected = selectables[next];
    selected->Select(true);
    if (goSelect) goSelect->SetGoal(&selected->transform());
}

void DucksGamepadControls::OnTakeActionStateMove(Vec2 stick) {
    DuckRenderer* view = GetDuck(selected);
    // Running animations need no test here, because `OnFrame` leaves this state while any duck
    // animates.
    if (!view || isResting() || std::abs(stick.y) <= kPushLength) return;
    view->DoAction(stick.y > 0 ? ActionType::PassUp : ActionType::PassDown);
    EndAction();
}

void DucksGamepadControls::EndAction() {
    lastAction = Time::Moment::Now();
    // Going through `Disabled` makes the next action wait for the animations as well as for the
    // rest.
    GotoDisabledState();
}

}  // namespace Vesk::MiniGames::Ducks
