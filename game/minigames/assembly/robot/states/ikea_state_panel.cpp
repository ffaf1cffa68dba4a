/*
 * Turns stick or pointer input into choices on the panel. A sideways push becomes a step of the
 * panel's selection, held back to a steady pace, and USE takes from the selected button's place in
 * pad or keyboard play and from the pointer otherwise.
 */
#include "game/minigames/assembly/robot/states/ikea_state_panel.h"

#include "game/minigames/assembly/robot/ikea_level.h"
#include "game/minigames/assembly/robot/ui/ikea_button.h"
#include "game/minigames/assembly/robot/ui/ikea_panel.h"
#include "platform/render/cursor.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea::States {
namespace {

constexpr float kStickPush = 0.5f;
constexpr float kRepeatSeconds = 0.3f;

}  // namespace

PLATFORM_TYPE(IkeaStatePanel, IkeaState);

void IkeaStatePanel::Describe(Type<IkeaStatePanel>& type) {
    type.Operation("OnClick", &IkeaStatePanel::OnClick);
}

void IkeaStatePanel::EnterState() {
    IkeaState::EnterState();
    // The rest is only for a state that is still active once the base has entered.
    if (!isActiveState) return;
    stateMachine->dragging = nullptr;
    stateMachine->panel->ClearUsing();
    // Must follow ClearUsing, which makes tool buttons drop their highlight through OnChange.
    stateMachine->panel->UpdateSelection();
    Cursor::setVisible(true);
    cursorGO().SetActive(false);
    stateMachine->activeLevel->CheckNext();
}

void IkeaStatePanel::OnMovementEvent(Controls::InputLayer layer, Vec2 stick) {
    if (layer != Controls::InputLayer::MiniGame) return;
    const auto now = static_cast<float>(Time::now());
    if (std::abs(stick.x) < kStickPush) {
        // Letting go rearms the step, so a new push counts at once, while a held stick steps every
        // 0.3 seconds.
        lastToggle = std::numeric_limits<float>::lowest();
    } else if (now - lastToggle >= kRepeatSeconds) {
        lastToggle = now;
        stick.x > 0 ? stateMachine->panel->ToggleRight() : stateMachine->panel->ToggleLeft();
    }
}

void IkeaStatePanel::OnUseClick() {
    const bool byStick = IkeaControl::controlType() == Controls::ControlType::GamePadOrKeyboard;
    TakeFromPanel(byStick ? stateMachine->panel->selected->GetCursorPosition() : position());
}

void IkeaStatePanel::OnClick() {
    if (isActiveState) OnUseClick();
}

}  // namespace Vesk::MiniGames::Ikea::States
