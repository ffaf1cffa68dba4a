#include "game/minigames/logic/plate_lock/lock_game.h"

#include "framework/input/a_controls.h"
#include "game/minigames/logic/plate_lock/plate.h"
#include "platform/animation/animator.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::DreamLock {

PLATFORM_TYPE(LockGame, Tarnwick::Components::MiniGame);

void LockGame::Describe(Type<LockGame>& type) {
    type.Field("plates", &LockGame::plates).Field("shineAnimator", &LockGame::shineAnimator);
}

void LockGame::OnEnable() {
    for (const auto& controls : inputControls) controls->onUserFinishedAction.Add(this, &LockGame::OnEndDrag);
}

void LockGame::OnFirstFrame() {
    MiniGame::OnFirstFrame();
    if (shineAnimator) shineAnimator->ResetTrigger(SHINE);
    for (const auto& plate : plates) plate->onEndSnap.Add(this, &LockGame::OnEndSnap);
    gameActive_ = false;
}

void LockGame::OnDisable() {
    for (const auto& controls : inputControls) {
        if (controls) controls->onUserFinishedAction.Remove(this, &LockGame::OnEndDrag);
    }
}

void LockGame::StartGame() {
    solveReported = false;
    MiniGame::StartGame();
    ResetGame();
    gameActive_ = true;
}

void LockGame::CloseGame() {
    MiniGame::CloseGame();
    onGameOver(kLeft);
}

void LockGame::RefreshControls() {
    // The pointer control knows no input layer, so a change of device must not wake it on a closed or solved lock.
    if (!gameOn || solveReported) return;
    if (std::ranges::all_of(inputControls, [](const auto& controls) { return controls->canDisable(); })) {
        MiniGame::RefreshControls();
    }
}

void LockGame::OnBackClick() {
    MiniGame::OnBackClick();
    onGameOver(kLeft);
    gameActive_ = false;
}

void LockGame::OnEndDrag() {
    // It is tried as a plate is let go, and again when that plate has settled.
    if (solveReported || !std::ranges::all_of(plates, [](const auto& plate) { return plate->inPlace(); })) return;
    solveReported = true;

    Log::Info("Solved!");
    for (const auto& controls : inputControls) controls->setIsControlsActive(false);
    if (shineAnimator) shineAnimator->SetTrigger(SHINE);
    onGameOver(kSolved);
}

}  // namespace Vesk::MiniGames::DreamLock
