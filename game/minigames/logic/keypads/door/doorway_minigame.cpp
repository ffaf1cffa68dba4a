/*
 * Runs the door's keypad from the first press to the outcome. The pointer, looked up in
 * OnLateFrame, and the pad's USE both end in ClickButton, which lights the key and enters its
 * digit. A full entry clears gameOn, which shuts out both inputs, and leaves the rest to the Win
 * or Lose routine. The entry stays full after that, until StartGame or ResetGame empties it.
 */
#include "game/minigames/logic/keypads/door/doorway_minigame.h"

#include "framework/input/controls_settings.h"
#include "framework/input/mini_game_pointer.h"
#include "game/minigames/logic/keypads/door/doorway_button.h"
#include "platform/audio/sound_emitter.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Doorway {

using namespace Tarnwick::Controls;

namespace {

constexpr float kWinSeconds = 1;
constexpr int kBlinks = 3;
constexpr float kBlinkSeconds = 0.2f;
constexpr float kLastLookSeconds = 0.3f;

}  // namespace

PLATFORM_TYPE(DoorwayMinigame, CodeMinigame);
PLATFORM_TYPE(DoorwayGamepadControl, GamepadToggleMoveControls);

void DoorwayMinigame::Describe(Type<DoorwayMinigame>& type) {
    type.Field("winAudioEmitter", &DoorwayMinigame::winAudioEmitter)
        .Field("loseAudioEmitter", &DoorwayMinigame::loseAudioEmitter)
        .Field("cam", &DoorwayMinigame::cam)
        .Field("snakeRock", &DoorwayMinigame::snakeRock)
        .Field("doorwayButtons", &DoorwayMinigame::doorwayButtons);
}

void DoorwayMinigame::StartGame() {
    MiniGame::StartGame();
    currentString.clear();
    snakeRock->SetActive(true);
}

void DoorwayMinigame::ResetGame() {
    // The buttons first: the base has the pad put its highlight back.
    currentString.clear();
    ResetButtons();
    MiniGame::ResetGame();
}

void DoorwayMinigame::OnLateFrame() {
    // Forgotten first, so that the USE cursor goes when the pointer leaves the keys or the game
    // stops.
    hoverButton = nullptr;
    if (!gameOn || !ControlsSettings::isTouchMouse()) return;

    const Ray ray = cam->ScreenPointToRay(MiniGamePointer::mousePosition());
    // Where colliders overlap, the key that comes first in doorwayButtons wins.
    const auto hit = std::ranges::find_if(doorwayButtons, [&](const auto& key) { return key->CollidesWithRay(ray); });
    if (hit == doorwayButtons.end()) return;
    hoverButton = *hit;
    if (MiniGamePointer::MouseIsClickDown()) ClickButton(*hoverButton);
}

void DoorwayMinigame::ClickButton(DoorwayButton& button) {
    button.Click(false);
    // The value has to be a single digit: after four digits, a 10 would make the entry six long,
    // and it would stay Pending against a solution of five.
    const Verdict verdict = Enter(std::to_string(button.value));
    if (verdict == Verdict::Pending) return;
    Start(verdict == Verdict::Right ? Win() : Lose());
    gameOn = false;
}

Routine DoorwayMinigame::Win() {
    snakeRock->SetActive(false);
    PlayUnlessPlaying(winAudioEmitter.get());
    co_await Seconds(kWinSeconds);
    onGameOver(kOpened);
}

Routine DoorwayMinigame::Lose() {
    // With the waits below, a refusal takes about 1.7 seconds: 0.2 here, three blinks of 0.4, and
    // 0.3 at the end.
    co_await Seconds(kBlinkSeconds);
    PlayUnlessPlaying(loseAudioEmitter.get());

    auto blinking = doorwayButtons;
    // Erasing from a copy leaves doorwayButtons whole for ResetButtons and the pointer test.
    std::erase_if(blinking, [](const auto& button) { return !button->isSelected(); });
    for (int blink = 0; blink < kBlinks; ++blink) {
        for (const auto& button : blinking) button->Reset();
        co_await Seconds(kBlinkSeconds);
        // Click just lights the key; digits go in through ClickButton, so blinking adds nothing to
        // the entry.
        for (const auto& button : blinking) button->Click(true);
        co_await Seconds(kBlinkSeconds);
    }
    co_await Seconds(kLastLookSeconds);

    // The last blink ends with the keys lit, so they are put out here before the outcome is
    // reported.
    ResetButtons();
    onGameOver(kRefused);
    snakeRock->SetActive(false);
}

void DoorwayMinigame::ResetButtons() {
    for (const auto& button : doorwayButtons) button->Reset();
}

ActionCommand DoorwayMinigame::getCursorCommand() const {
    return gameOn && hoverButton ? ActionCommand::USE : ActionCommand::NONE;
}

DoorwayMinigame& DoorwayGamepadControl::door() const {
    // The cast is to a reference, so a control attached to another kind of game throws
    // std::bad_cast.
    return dynamic_cast<DoorwayMinigame&>(*minigame);
}

void DoorwayGamepadControl::Init() {
    // Emptied first, so that a second Init does not list the keys twice.
    selectables.clear();
    for (const auto& button : door().doorwayButtons) selectables.emplace_back(button.get());
}

void DoorwayGamepadControl::OnSelectStateUse() {
    auto* button = dynamic_cast<DoorwayButton*>(selected.get());
    if (door().gameOn && button && !button->isHighligted) door().ClickButton(*button);
}

}  // namespace Vesk::MiniGames::Doorway
