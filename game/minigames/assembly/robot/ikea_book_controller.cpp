/*
 * Shows a book through a popup camera and turns its pages by pad command, stick or pointer.
 * FlipLeft and FlipRight check the page range and meet in TurnTo, which refuses a turn while
 * another is playing; Flip then plays the turn and settles on the new page. StartGame subscribes
 * to the input and CloseGame undoes it, while GameOver also reports the end to listeners.
 */
#include "game/minigames/assembly/robot/ikea_book_controller.h"

#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "framework/input/mini_game_pointer.h"
#include "framework/presentation/cameras/popup_cam.h"
#include "framework/presentation/clips/clip_ref.h"
#include "framework/presentation/effects/button_raycast.h"
#include "game/minigames/assembly/robot/optional_scenery.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea {
namespace {

using Controls::ActionCommand;
using Controls::ControlsSettings;
using Controls::InputLayer;

constexpr double kFlipPause = 0.3;  // seconds
constexpr float kStickPush = 0.4f;

}  // namespace

PLATFORM_TYPE(IkeaBookController, Tarnwick::Components::MiniGame);

void IkeaBookController::Describe(Type<IkeaBookController>& type) {
    type.Field("popupCam", &IkeaBookController::popupCam)
        .Field("leftButton", &IkeaBookController::leftButton)
        .Field("rightButton", &IkeaBookController::rightButton)
        .Field("xButton", &IkeaBookController::xButton)
        .Field("firstPage", &IkeaBookController::firstPage)
        .Field("lastPage", &IkeaBookController::lastPage)
        .Field("clipRef", &IkeaBookController::clipRef)
        .Field("backdrop", &IkeaBookController::backdrop)
        .Field("flipPageAudio", &IkeaBookController::flipPageAudio)
        .Operation("GameOver", &IkeaBookController::GameOver);
}

void IkeaBookController::OnCreate() {
    distance = popupCam->cam->node().position().z;
    // Gives OnStick a valid moment to measure from before any page has been turned.
    lastFlip = Time::Moment::Now();
}

void IkeaBookController::StartGame() {
    MiniGame::StartGame();
    popupCam->Show();
    GotoPage(currentPage);
    // Heard whatever device opened the book, and the device is asked on each event: a child who opens it by touch and
    // then takes up the pad can still turn its pages, and one who closes it by touch leaves no handler behind.
    input()->onActionCommand.AddOnce(this, &IkeaBookController::OnCommand);
    input()->onMovementEvent.AddOnce(this, &IkeaBookController::OnStick);
    ShowIfSet(backdrop, true);
    opened = true;
}

void IkeaBookController::CloseGame() {
    ShowIfSet(backdrop, false);
    input()->onActionCommand.Remove(this, &IkeaBookController::OnCommand);
    input()->onMovementEvent.Remove(this, &IkeaBookController::OnStick);
    popupCam->Hide();
    MiniGame::CloseGame();
}

void IkeaBookController::CloseBook() {
    ShowIfSet(backdrop, false);
    GameOver();
}

void IkeaBookController::GameOver() {
    // Raised before CloseGame, so listeners run while the camera still shows the book and the
    // input handlers are still in place.
    onGameOver(0);
    CloseGame();
}

// Pages

void IkeaBookController::GotoPage(int page) {
    Start(clipRef->PlaySeqDo(std::to_string(page)));
}

void IkeaBookController::FlipLeft() {
    // The range is checked here, before TurnTo, so at the first page nothing happens and no sound
    // is played. FlipRight does the same at the last page.
    if (currentPage > firstPage) TurnTo(currentPage - 1);
}

void IkeaBookController::FlipRight() {
    if (currentPage < lastPage) TurnTo(currentPage + 1);
}

void IkeaBookController::TurnTo(int page) {
    // A second turn would start its sequence over the one still playing. From page 2, FlipRight
    // sets currentPage to 3 at once, plays "2_to_3" and then "3"; requests made in between are
    // dropped, not queued.
    if (isFlipping) return;
    previousPage = currentPage;
    currentPage = page;
    FlipPage(previousPage, currentPage);
}

void IkeaBookController::FlipPage(int previous, int current) {
    PlayIfSet(flipPageAudio);
    Start(Flip(previous, current));
    // Counted from the start of a turn and set for turns by button or pointer too, so the stick
    // also waits 0.3 seconds after those.
    lastFlip = Time::Moment::Now();
}

Routine IkeaBookController::Flip(int previous, int current) {
    isFlipping = true;
    const std::string turn = fmt::format("{}_to_{}", previous, current);
    co_await clipRef->PlaySeqDo(turn);
    // The page's own sequence has to wait for the turn to end. Only then does isFlipping let
    // TurnTo accept another.
    GotoPage(currentPage);
    isFlipping = false;
}

// The pad

bool IkeaBookController::HearsPad(InputLayer layer) const {
    return gameOn && layer == inputLayer && ControlsSettings::isGamePadKeyboard();
}

void IkeaBookController::OnCommand(InputLayer layer, ActionCommand command) {
    if (!HearsPad(layer)) return;
    if (command == ActionCommand::BACK) CloseBook();
    if (command == ActionCommand::TOGGLE_LEFT) FlipLeft();
    if (command == ActionCommand::TOGGLE_RIGHT) FlipRight();
}

void IkeaBookController::OnStick(InputLayer layer, Vec2 stick) {
    if (!HearsPad(layer) || Time::SecondsSince(lastFlip) < kFlipPause) return;
    const bool pushed = std::abs(stick.x) > kStickPush;
    // One push turns one page: a stick held at 0.6 turns once, then canFlip stays false until an
    // event reports 0.4 or less. As canFlip starts out false, a stick already held when first
    // heard turns nothing.
    if (pushed && canFlip) stick.x < 0 ? FlipLeft() : FlipRight();
    canFlip = !pushed;
}

// The pointer

bool IkeaBookController::activeControls() const {
    return Controls::InputByLayerHelper::Contains(inputLayer, input()->currentLayer());
}

void IkeaBookController::OnFrame() {
    if (!gameOn || !ControlsSettings::isTouchMouse() || !activeControls()) return;
    // Cleared before the tests because Pressed only sets it. The tests stop at the first button
    // pressed, so one click does one thing.
    hover = false;
    if (Pressed(xButton)) {
        GameOver();
    } else if (Pressed(leftButton)) {
        FlipLeft();
    } else if (Pressed(rightButton)) {
        FlipRight();
    }
}

bool IkeaBookController::Pressed(Tarnwick::Buttons::ButtonRaycast* button) {
    const Ray ray = popupCam->cam->ScreenPointToRay(Controls::MiniGamePointer::mousePosition());
    if (!button || !button->CollidesWithRay(ray, distance)) return false;
    // Noted before the click is asked for, so that merely pointing at a button changes the cursor.
    // A button that is not set counts as not pressed.
    hover = true;
    return Controls::MiniGamePointer::MouseIsClickDown();
}

ActionCommand IkeaBookController::getCursorCommand() const {
    // The click on xButton sets hover just before the book closes, and OnFrame no longer clears it
    // once gameOn is false; without the test of gameOn the cursor would go on offering USE.
    return gameOn && hover ? ActionCommand::USE : ActionCommand::NONE;
}

}  // namespace Vesk::MiniGames::Ikea
