/*
 * Lets the player slide items about with a pointer or a stick, one at a time. While the game is
 * active, OnFrame hands each frame to ReadPointer or ReadStick. Both work on the same state and
 * dragged item, so after a change of input scheme the other reader carries on or ends the drag
 * that it finds.
 */
#include "game/minigames/arcade/pizza_tray/pizza_tray.h"

#include <algorithm>

#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "framework/input/mini_game_pointer.h"
#include "framework/presentation/effects/button_raycast.h"
#include "game/minigames/arcade/pizza_tray/draggable_item.h"
#include "platform/audio/sound_emitter.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::PizzaTray {

using namespace Tarnwick::Controls;

namespace {

constexpr float kPointerDepth = 10;
constexpr float kStickRest = 0.2f;
constexpr float kStickSpeed = 200;  // units a second

}  // namespace

PLATFORM_TYPE(PizzaTray, Tarnwick::Components::MiniGame);

void PizzaTray::Describe(Type<PizzaTray>& type) {
    type.Field("cam", &PizzaTray::cam)
        .Field("items", &PizzaTray::items)
        .Field("xButton", &PizzaTray::xButton)
        .Field("audioTrigger", &PizzaTray::audioTrigger)
        .Operation("Back", &PizzaTray::Back);
}

void PizzaTray::StartGame() {
    MiniGame::StartGame();
    activeGame = true;
}

void PizzaTray::ResetGame() {
    MiniGame::ResetGame();
    activeGame = gameOn;  // the host also resets a game that it has just closed
}

void PizzaTray::CloseGame() {
    MiniGame::CloseGame();
    activeGame = false;
}

void PizzaTray::Back() {
    // The result is reported before the game closes.
    onGameOver(0);
    CloseGame();
}

void PizzaTray::OnFrame() {
    if (!activeGame) return;
    if (ControlsSettings::isTouchMouse()) {
        ReadPointer();
    } else {
        ReadStick();
    }
}

void PizzaTray::ReadPointer() {
    // The camera needs a depth to turn a screen point into a world point; the same one is used for
    // the press and the drag, so the grip stays consistent.
    const Vec3 position = cam->ScreenToWorldPoint(MiniGamePointer::mousePosition() + kForward * kPointerDepth);
    if (state == State::Idle) {
        if (MiniGamePointer::MouseIsClickDown()) Press(position);
    } else if (MiniGamePointer::MouseIsDown()) {
        dragging->Drag(position);
    } else {
        LetGo();
    }
}

void PizzaTray::Press(Vec3 position) {
    const Ray ray = cam->ScreenPointToRay(MiniGamePointer::mousePosition());
    // The first item in list order that the ray meets wins, not the nearest.
    const auto hit = std::ranges::find_if(items, [&](const auto& item) { return item->IsHit(ray); });
    dragging = hit == items.end() ? nullptr : *hit;
    // Any first press uses up the sound, even one that hits nothing.
    if (!std::exchange(CardIsOut, true) && audioTrigger) audioTrigger->Play();

    // A locked item stays in dragging while the state remains Idle, so the state, not the
    // reference, says whether a drag is on. Such a press can still reach the exit button.
    if (dragging && !dragging->locked) {
        state = State::Dragging;
        dragging->BeginDrag(position);
    } else if (xButton->CollidesWithRay(ray)) {
        Back();
    }
}

void PizzaTray::ReadStick() {
    const Vec2 stick = input()->moveVector;
    const float push = glm::length(stick);
    if (state == State::Dragging) {
        // A push of exactly 0.2 neither starts a drag nor ends one.
        if (push < kStickRest) return LetGo();
        // Scaled by the frame time: a half push over 0.02 seconds moves the item 2 units.
        dragging->DragDelta(Vec3(stick, 0) * kStickSpeed * Time::delta());
    } else if (push > kStickRest && !items.empty()) {
        dragging = items.front();
        if (dragging->locked) return;
        state = State::Dragging;
        dragging->BeginDrag();
    }
}

void PizzaTray::LetGo() {
    state = State::Idle;
    // Called only in the Dragging state, where an item is held. The reference is cleared before
    // EndDrag runs.
    std::exchange(dragging, nullptr)->EndDrag();
}

}  // namespace Vesk::MiniGames::PizzaTray
