/*
 * Runs a page-turning book on top of FlipBook, with a movable light as a second use for the pages.
 * OnFrame serves mouse and touch through the Idle and Drag states, while OnActionCommand and
 * OnMovement serve a pad and are subscribed from StartGame until CloseGame. hasLight() decides
 * what the stick does: without a light it turns pages, with one it moves the light. OnBackClick
 * raises closing and the next StartGame lowers it; in between, OnFrame and OnMovement do nothing.
 */
#include "game/minigames/arcade/books/seabook_minigame.h"

#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "framework/input/mini_game_pointer.h"
#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "framework/presentation/effects/button_raycast.h"
#include "game/minigames/arcade/books/black_light_mover.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Seabook {
namespace {

constexpr float kFlipPush = 0.4f;
constexpr double kFlipPause = 0.3;  // seconds
constexpr float kStickAtRest = 1e-10f;

}  // namespace

using namespace Tarnwick::Controls;

PLATFORM_TYPE(SeabookMinigame, FlipBook);

void SeabookMinigame::Describe(Type<SeabookMinigame>& type) {
    type.Field("seaBookTimelineController", &SeabookMinigame::seaBookTimelineController)
        .Field("seaBookCamera", &SeabookMinigame::seaBookCamera)
        .Field("xButton", &SeabookMinigame::xButton)
        .Field("blackLightMover", &SeabookMinigame::blackLightMover)
        .Field("fireflyOn", &SeabookMinigame::fireflyOn)
        .Field("gamepadSpeed", &SeabookMinigame::gamepadSpeed);
}

Tarnwick::Timeline::TimelineController& SeabookMinigame::pagesTimeline() const {
    return *seaBookTimelineController;
}

Camera& SeabookMinigame::bookCamera() const {
    return *seaBookCamera;
}

// Asked anew at each use, so the stick changes its role as soon as the event has happened.
bool SeabookMinigame::hasLight() const {
    return blackLightMover && fireflyOn && fireflyOn->happened();
}

void SeabookMinigame::ReadyLight() {
    if (!hasLight()) return;
    blackLightMover->ActivateFirefly();
    blackLightMover->GoToBasePostion();
}

void SeabookMinigame::StartGame() {
    closing = false;
    ReadyLight();
    FlipBook::StartGame();
    // Whatever the device: a pad may be picked up while the book is open.
    if (InputControllerManager* frontEnd = input()) {
        frontEnd->onActionCommand.AddOnce(this, &SeabookMinigame::OnActionCommand);
        frontEnd->onMovementEvent.AddOnce(this, &SeabookMinigame::OnMovement);
    }
}

void SeabookMinigame::ResetGame() {
    FlipBook::ResetGame();
    // gameOn is read after the base has reset, so the light is readied only if the game is still
    // running then.
    if (gameOn) ReadyLight();
}

void SeabookMinigame::CloseGame() {
    if (blackLightMover) {
        blackLightMover->TurnOff();
        blackLightMover->GoToBasePostion();
    }
    if (InputControllerManager* frontEnd = input()) {
        frontEnd->onActionCommand.Remove(this, &SeabookMinigame::OnActionCommand);
        frontEnd->onMovementEvent.Remove(this, &SeabookMinigame::OnMovement);
    }
    FlipBook::CloseGame();
}

void SeabookMinigame::OnBackClick() {
    // Set before the light leaves: OnFrame and OnMovement stop at this flag, so neither can pull
    // the light back while it goes offscreen.
    closing = true;
    if (blackLightMover) blackLightMover->GoToOffscreenPostion();
    FlipBook::OnBackClick();
}

void SeabookMinigame::FlipPage(int previous, int current) {
    FlipBook::FlipPage(previous, current);
    lastFlip = Time::Moment::Now();
}

ActionCommand SeabookMinigame::getCursorCommand() const {
    if (!gameOn || !activeControls()) return ActionCommand::NONE;
    if (state == State::Drag) return ActionCommand::HIDDEN;
    return state == State::Idle && hover ? ActionCommand::USE : ActionCommand::NONE;
}

void SeabookMinigame::OnFrame() {
    if (!gameOn || closing || !ControlsSettings::isTouchMouse()) return;
    hover = false;
    if (state == State::Drag) {
        UpdateDrag();
    } else if (state == State::Idle && activeControls()) {
        UpdateIdle();
    }
}

void SeabookMinigame::UpdateIdle() {
    const bool onX = PointsAt(*xButton);
    const bool onLeft = PointsAt(*leftButton);
    const bool onRight = PointsAt(*rightButton);
    const bool onPages = hasLight() && PointsAt(*bookArea);
    hover = onX || onLeft || onRight || onPages;
    if (!MiniGamePointer::MouseIsClickDown()) return;
    // The buttons are tried before the pages, so a click where they overlap presses the button and
    // starts no drag.
    if (onX) {
        onGameOver(0);
    } else if (onLeft) {
        FlipLeft();
    } else if (onRight) {
        FlipRight();
    } else if (onPages) {
        // The light follows the pointer from the next frame on, through UpdateDrag. Drag is
        // entered here only with hasLight() true, which is why UpdateDrag uses the mover untested.
        state = State::Drag;
        blackLightMover->GoToBasePostion();
    }
}

void SeabookMinigame::UpdateDrag() {
    if (MiniGamePointer::MouseIsDown()) {
        blackLightMover->MoveTo(PointerRay().PointAt(distance));
    } else {
        blackLightMover->GoToBasePostion();
        state = State::Idle;
    }
}

void SeabookMinigame::OnActionCommand(InputLayer layer, ActionCommand command) {
    if (!gameOn || layer != inputLayer) return;
    if (command == ActionCommand::TOGGLE_RIGHT) FlipRight();
    if (command == ActionCommand::TOGGLE_LEFT) FlipLeft();
}

void SeabookMinigame::OnMovement(InputLayer layer, Vec2 stick) {
    if (!gameOn || closing || layer != inputLayer) return;
    if (!hasLight()) {
        FlipByStick(stick.x);
    } else if (glm::dot(stick, stick) >= kStickAtRest) {
        blackLightMover->MoveBy(stick.x * gamepadSpeed, stick.y * gamepadSpeed);
    }
}

// One push turns one page. With canFlip set at x = 0.2, a move to -0.6 flips left and clears it;
// holding -0.6 then does nothing until the stick is back within 0.4.
void SeabookMinigame::FlipByStick(float x) {
    // Returning here also skips setting canFlip below: a stick that is centred and pushed again
    // within the 0.3 seconds turns no page until it is centred once more.
    if (Time::SecondsSince(lastFlip) < kFlipPause) return;
    if (std::abs(x) <= kFlipPush) {
        canFlip = true;
    } else if (std::exchange(canFlip, false)) {
        x < 0 ? FlipLeft() : FlipRight();
    }
}

}  // namespace Vesk::MiniGames::Seabook
