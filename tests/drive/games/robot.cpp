// The robot puzzle: when it takes a move, and how the pad gets to its buttons and parts.

#include "framework/presentation/cameras/popup_cam.h"
#include "game/minigames/assembly/robot/ikea_book_controller.h"
#include "game/minigames/assembly/robot/ikea_level.h"
#include "game/minigames/assembly/robot/ikea_minigame.h"
#include "game/minigames/assembly/robot/parts/ikea_part.h"
#include "game/minigames/assembly/robot/states/ikea_state.h"
#include "game/minigames/assembly/robot/ui/ikea_button.h"
#include "game/minigames/assembly/robot/ui/ikea_panel.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/scenes.h"
#include "tests/drive/core/driver.h"

namespace Drive {
namespace {

using namespace Vesk::MiniGames::Ikea;
using State = IkeaControl::State;
using Vesk::MiniGames::Ikea::UI::IkeaButton;

// A state entered 0.3 seconds ago still counts as moving parts; from 0.55 seconds on it counts as
// settled.
constexpr double kSettleSeconds = 0.55;
constexpr float kNearEnough = 18;

// Null when no puzzle is in the scene and also when its controls are switched off, so callers must
// check before reading any state.
IkeaControl* RunningControl() {
    auto* control = Scenes::Find<IkeaControl>();
    return control && control->controlsEnabled() ? control : nullptr;
}

// An empty answer can also mean that no puzzle takes input, which is why `SteerAtBench` asks for
// the control separately.
std::string RobotIsBusy() {
    const IkeaControl* control = RunningControl();
    if (!control) return "";
    const IkeaBookController& book = *control->activeLevel->bookController;
    if (book.isFlipping || book.popupCam->pending()) return "the robot's book is moving";
    const bool settling = control->currentState->timeInState() < kSettleSeconds;
    return control->state == State::Interaction || settling ? "the robot's parts are moving" : "";
}
DRIVE_BUSY_CHECK(RobotIsBusy);

// Pushes sideways by the sign of the distance, reading the selection anew at every test. With the
// button at x 300 and the selection at x 100, the push is to the right.
void SelectButton(Driver& driver, const IkeaControl& control, const IkeaButton& button) {
    driver.Until("the panel's selection", [&] {
        const IkeaButton& selected = *control.panel->selected;
        if (&selected == &button) return true;
        driver.hands.Push({Sign(button.node().position().x - selected.node().position().x), 0});
        return false;
    });
}

void TakeEmptyHand(Driver& driver, const IkeaControl& control) {
    for (const IkeaButton* button : control.panel->selectableButtons) {
        if (!button->ikeaPart) SelectButton(driver, control, *button);
    }
    driver.hands.Press("USE");
}

// Full pushes straight at the goal, with the stick centred in the same test that finds the cursor
// close enough, so it does not drift on.
void MoveCursor(Driver& driver, const IkeaControl& control, Vec2 goal) {
    driver.Until("the cursor to arrive", [&] {
        const Vec2 way = goal - Vec2(control.position());
        const bool there = glm::length(way) < kNearEnough;
        driver.hands.SetStick(there ? Vec2(0) : Normalized(way));
        return there;
    });
    driver.Wait(Hands::kTapSeconds);
}

// Gives the button to press once the selection or cursor is on the target, or none when the bench
// takes no move now or the target is neither a button nor a selectable part.
std::optional<std::string> SteerAtBench(Driver& driver, Node& target) {
    const IkeaControl* control = RunningControl();
    if (!control || !RobotIsBusy().empty() || control->state == State::Book) return std::nullopt;
    const auto* button = target.Get<IkeaButton>();
    const auto* part = target.Get<IkeaPart>();
    if (!button && !(part && part->isSelectable())) return std::nullopt;

    if (control->state == State::Panel && button) {
        SelectButton(driver, *control, *button);
    } else {
        // The cursor is steered after the panel has been left by way of a button without a part.
        if (control->state == State::Panel) TakeEmptyHand(driver, *control);
        MoveCursor(driver, *control, button ? target.position() : part->GetCollider()->bounds().center);
    }
    return "USE";
}
DRIVE_STEERING(0, SteerAtBench);

/// The state of the robot puzzle's controls, such as `Wiring`.
Test BenchState(Driver& /*driver*/, Words& words) {
    const auto state = words.Named<State>();
    // The word is read once, but the puzzle is looked up at every test, so the condition is false,
    // not a failure, while none is running.
    return [state] { return RunningControl() && RunningControl()->state == state; };
}
DRIVE_CONDITION("bench STATE", BenchState);

}  // namespace
}  // namespace Drive
