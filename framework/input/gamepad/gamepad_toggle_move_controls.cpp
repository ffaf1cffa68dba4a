/*
 * Moves a selection among a mini-game's items with the stick and passes USE and BACK to hooks
 * chosen by the current state. A start or restart puts the state at Select, and closing sets
 * Disabled, which mutes both input handlers. A movement event must pass the layer and device test,
 * then the length test, then the pace kept by `toggleTime`, before `Neighbour` looks for the next
 * item. A successful move updates both the items' own look and the `goSelect` highlight.
 */
#include "framework/input/gamepad/gamepad_toggle_move_controls.h"

#include <limits>

#include "framework/core/mini_game.h"
#include "framework/input/controls_settings.h"
#include "framework/input/gamepad/go_select.h"
#include "framework/input/input_controller_manager.h"
#include "platform/scene/type.h"

namespace Tarnwick::Controls {
namespace {

// Lies above `StickRepeat::kRestLength`, so a stick wavering between 0.4 and 0.5 neither moves the
// selection nor resets the pace.
constexpr float kPushLength = 0.5f;
constexpr float kRepeatSeconds = 0.3f;

}  // namespace

PLATFORM_TYPE(GamepadToggleMoveControls, Component);

void GamepadToggleMoveControls::Describe(Type<GamepadToggleMoveControls>& type) {
    type.Field("layer", &GamepadToggleMoveControls::layer)
        .Field("minigame", &GamepadToggleMoveControls::minigame)
        .Field("selectables", &GamepadToggleMoveControls::selectables)
        .Field("goSelect", &GamepadToggleMoveControls::goSelect)
        .Field("directionThreshold", &GamepadToggleMoveControls::directionThreshold);
}

float GamepadToggleMoveControls::DotProductV2(Vec3 a, Vec3 b) {
    return glm::dot(Vec2(a), Vec2(b));
}

float GamepadToggleMoveControls::DistanceNotIncludingZ(Vec3 a, Vec3 b) {
    return glm::distance(Vec2(a), Vec2(b));
}

void GamepadToggleMoveControls::OnEnable() {
    // The list may still be empty here, since subclasses fill it in `Init`; `OnStartGame` picks
    // the first item again.
    selected = selectables.empty() ? nullptr : selectables.front();
    if (InputControllerManager* input = InputControllerManager::S()) {
        input->onActionCommand.AddOnce(this, &GamepadToggleMoveControls::OnGamepadInput);
        input->onMovementEvent.AddOnce(this, &GamepadToggleMoveControls::OnGamepadMove);
    }
}

void GamepadToggleMoveControls::OnFirstFrame() {
    if (minigame) {
        minigame->onStart.AddOnce(this, &GamepadToggleMoveControls::OnStartGame);
        minigame->onRestart.AddOnce(this, &GamepadToggleMoveControls::OnStartGame);
        minigame->onClose.AddOnce(this, &GamepadToggleMoveControls::OnClose);
    }
    Init();
}

void GamepadToggleMoveControls::OnDisable() {
    if (InputControllerManager* input = InputControllerManager::S()) {
        input->onActionCommand.Remove(this, &GamepadToggleMoveControls::OnGamepadInput);
        input->onMovementEvent.Remove(this, &GamepadToggleMoveControls::OnGamepadMove);
    }
}

void GamepadToggleMoveControls::OnStartGame() {
    // Touch goes on, so that a pad picked up in mid-game finds a selection.
    if (ControlsSettings::isMouse()) return;
    state = State::Select;
    selected = selectables.empty() ? nullptr : selectables.front();
    PlaceHighlight();
    UpdateSelection();
}

// `selected` keeps its item; only the looks and the highlight are cleared. The next start picks
// the first item anew.
void GamepadToggleMoveControls::OnClose() {
    state = State::Disabled;
    if (goSelect) goSelect->SetGoal(nullptr);
    DeselectAll();
}

bool GamepadToggleMoveControls::Listens(InputLayer eventLayer) const {
    return state != State::Disabled && InputByLayerHelper::Contains(layer, eventLayer) &&
           ControlsSettings::isGamePadKeyboard();
}

void GamepadToggleMoveControls::OnGamepadMove(InputLayer eventLayer, Vec2 stick) {
    if (!Listens(eventLayer)) return;
    const float length = glm::length(stick);
    // This must come before the push test, which returns early for every length that counts as
    // rest.
    if (length < StickRepeat::kRestLength) toggleTime.Reset();
    if (length < kPushLength) return;

    if (state == State::TakeAction) {
        OnTakeActionStateMove(stick);
    } else {
        OnSelectStateMove(stick);
    }
}

void GamepadToggleMoveControls::OnSelectStateMove(Vec2 stick) {
    // A held stick steps once per `kRepeatSeconds`. The pace is spent only when a main direction
    // is found, but then even if there is no item that way.
    if (!toggleTime.IsDue(kRepeatSeconds)) return;
    if (const auto direction = MainDirection(stick, kPushLength)) {
        MoveSelection({*direction, 0});
        toggleTime.Step();
    }
}

void GamepadToggleMoveControls::OnGamepadInput(InputLayer eventLayer, ActionCommand command) {
    if (!Listens(eventLayer) || (command != ActionCommand::USE && command != ActionCommand::BACK)) return;
    const bool use = command == ActionCommand::USE;
    // The state falls back to Select before the hook runs, and the old state picks the hook. A
    // hook can therefore set TakeAction itself without having it overwritten afterwards.
    if (std::exchange(state, State::Select) == State::TakeAction) {
        use ? OnTakeActionStateUse() : OnTakeActionStateBack();
    } else {
        use ? OnSelectStateUse() : OnSelectStateBack();
    }
}

// Takes the closest item whose way from `from` is within the cone set by `directionThreshold`; on
// equal distances the earlier item in the list wins. `direction` must have length 1 for the
// threshold to be a cosine. With a push of (1, 0) and a threshold of 0.5, an item at offset (3, 4)
// gives 0.6 and passes at distance 5, while one at (1, 2) gives about 0.45 and is refused although
// it is nearer.
Ref<ISelectable> GamepadToggleMoveControls::Neighbour(ISelectable& from, Vec3 direction) const {
    const Vec3 origin = from.transform().position();
    Ref<ISelectable> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<ISelectable>& item : selectables) {
        if (!item || item == &from) continue;
        const Vec3 position = item->transform().position();
        const Vec3 way(Normalized(Vec2(position - origin)), 0);
        const float distance = DistanceNotIncludingZ(origin, position);
        if (DotProductV2(way, direction) >= directionThreshold && distance < nearestDistance) {
            nearest = item;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void GamepadToggleMoveControls::MoveSelection(Vec3 direction) {
    if (!minigame || !minigame->gameOn || !selected) return;
    const Ref<ISelectable> next = Neighbour(*selected, direction);
    // With nothing in that direction the old item stays selected.
    if (!next) return;
    selected->Select(false);
    selected = next;
    selected->Select(true);
    PlaceHighlight();
}

// Clears every item first, so that exactly the current one shows as selected whatever the looks
// were before. On other devices the looks are left alone.
void GamepadToggleMoveControls::UpdateSelection() {
    if (!ControlsSettings::isGamePadKeyboard()) return;
    DeselectAll();
    if (selected) selected->Select(true);
}

void GamepadToggleMoveControls::DeselectAll() {
    for (const Ref<ISelectable>& item : selectables) {
        if (item) item->Select(false);
    }
}

void GamepadToggleMoveControls::PlaceHighlight() {
    // A null goal hides the highlight, which covers an empty list.
    if (goSelect) goSelect->SetGoal(selected ? &selected->transform() : nullptr);
}

}  // namespace Tarnwick::Controls
