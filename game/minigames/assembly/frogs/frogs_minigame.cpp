/*
 * Runs the frog puzzle as a small state machine, stepped in OnLateFrame. In Idle, WaitForPress
 * looks for a press on a frog or on the X; an unlocked frog moves it to Dragging, where
 * FollowPress tells a slide, ended by Drop, from a tap, which hops the frog and waits in Animating
 * for EndHop. A win is looked for while Idle and leads to Over, which lasts until StartGame. With
 * a pad in use, OnLateFrame drops a frog held by the pointer and then just checks for the win.
 */
#include "game/minigames/assembly/frogs/frogs_minigame.h"

#include <algorithm>

#include "framework/input/controls_settings.h"
#include "framework/input/mini_game_pointer.h"
#include "framework/presentation/effects/button_raycast.h"
#include "framework/ui/hints/hint_view.h"
#include "framework/ui/hud/hud.h"
#include "framework/ui/play_state.h"
#include "game/minigames/assembly/frogs/draggable_frog.h"
#include "platform/audio/sound_emitter.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Frogs {

using namespace Tarnwick::Controls;

namespace {

constexpr float kPointerDepth = 10;
// In world units, since both points compared come from pointerPosition().
constexpr float kTapDistance = 15;
constexpr float kVanishSeconds = 0.5f;

bool HintIsShowing() {
    const Tarnwick::HUD::Hud* hud = Tarnwick::Play::hud();
    return hud && hud->hintView && hud->hintView->showing();
}

}  // namespace

PLATFORM_TYPE(FrogsMinigame, Tarnwick::Components::MiniGame);

void FrogsMinigame::Describe(Type<FrogsMinigame>& type) {
    type.Field("cam", &FrogsMinigame::cam)
        .Field("frogs", &FrogsMinigame::frogs)
        .Field("dragAudio", &FrogsMinigame::dragAudio)
        .Field("dragStopAudio", &FrogsMinigame::dragStopAudio)
        .Field("xButton", &FrogsMinigame::xButton)
        .Operation("CloseGameFail", &FrogsMinigame::CloseGameFail);
}

// An empty list counts as won.
bool FrogsMinigame::win() const {
    return std::ranges::all_of(frogs, [](const auto& frog) { return frog->win(); });
}

void FrogsMinigame::StartGame() {
    MiniGame::StartGame();
    ShowFrogs(true);
    dragging = nullptr;
    state = State::Idle;
}

void FrogsMinigame::CloseGame() {
    if (state == State::Dragging) Drop();
    // A hop cut short by closing does not go through Drop, so its loop is stopped here.
    dragAudio->Stop();
    MiniGame::CloseGame();
}

void FrogsMinigame::CloseGameFail() {
    onGameOver(1);
    CloseGame();
}

void FrogsMinigame::OnLateFrame() {
    // Cleared ahead of the early returns, so the cursor offers USE only when WaitForPress finds a
    // target this frame.
    hover = false;
    if (!gameOn || state == State::Over) return;
    if (state == State::Animating) return EndHop();

    if (ControlsSettings::isTouchMouse()) {
        state == State::Dragging ? FollowPress() : WaitForPress();
        return;
    }
    if (state == State::Dragging) Drop();  // the pad has taken over in mid-drag
    if (win()) Win();
}

Vec3 FrogsMinigame::pointerPosition() const {
    return cam->ScreenToWorldPoint(MiniGamePointer::mousePosition() + kForward * kPointerDepth);
}

void FrogsMinigame::WaitForPress() {
    if (HintIsShowing()) return;
    // Renewed on each waiting frame, so when the press comes downPosition is the point pressed and
    // dragged starts out false.
    dragged = false;
    downPosition = pointerPosition();
    if (win()) return Win();

    const Ray ray = cam->ScreenPointToRay(MiniGamePointer::mousePosition());
    const auto hit = std::ranges::find_if(frogs, [&](const auto& frog) { return frog->IsColliding(ray); });
    const bool onX = xButton->CollidesWithRay(ray);
    hover = ControlsSettings::isMouse() && (hit != frogs.end() || onX);
    if (!MiniGamePointer::MouseIsClickDown()) return;
    if (onX) return CloseGameFail();

    // A set `dragging` does not mean a frog is held: a press on a locked frog sets it too, and a
    // finished hop leaves it set. Go by `state`.
    dragging = hit == frogs.end() ? nullptr : *hit;
    if (!dragging || dragging->locked) return;
    state = State::Dragging;
    dragging->BeginDrag(downPosition);
    if (!dragAudio->isPlaying()) dragAudio->Play();
}

// Once set, dragged stays set: a press that strays 20 units and comes back is a slide, while one
// that never passes 15 is a tap. The drag loop plays on through a hop.
void FrogsMinigame::FollowPress() {
    if (MiniGamePointer::MouseIsDown()) {
        if (glm::distance(pointerPosition(), downPosition) > kTapDistance) dragged = true;
        dragging->Drag(pointerPosition());
    } else if (dragged) {
        Drop();
    } else {
        state = State::Animating;
        dragging->GoToNextSlot();
    }
}

// Needs a frog in `dragging`, so it may be called in State::Dragging only.
void FrogsMinigame::Drop() {
    state = State::Idle;
    std::exchange(dragging, nullptr)->EndDrag();
    dragAudio->Stop();
    dragStopAudio->Play();
}

void FrogsMinigame::EndHop() {
    if (dragging->animating) return;
    state = State::Idle;
    dragAudio->Stop();
}

void FrogsMinigame::Win() {
    won = true;
    onGameOver(0);
    // Keeps OnLateFrame from finding the same win again.
    state = State::Over;
    CloseGame();
    Start(Vanish());
}

Routine FrogsMinigame::Vanish() {
    co_await Seconds(kVanishSeconds);
    ShowFrogs(false);
}

void FrogsMinigame::ShowFrogs(bool show) {
    for (const auto& frog : frogs) frog->node().SetActive(show);
}

Json FrogsMinigame::ToDict() const {
    return Json::Map({{"won", Json(won).ToText()}});
}

// A saved win hides the frogs at once, without the delay in Vanish. Their positions are not in the
// record.
void FrogsMinigame::FromDict(const Json& record) {
    won = record.At("won").AsBool();
    if (won) ShowFrogs(false);
}

ActionCommand FrogsMinigame::getCursorCommand() const {
    return gameOn && hover ? ActionCommand::USE : ActionCommand::NONE;
}

}  // namespace Vesk::MiniGames::Frogs
