/*
 * Runs a puzzle on a ring of buttons: pressing a lit button turns it on, and its number decides
 * which buttons that are still off are lit next. ResetGame numbers the buttons and lights the
 * starting one; from then on OnLateFrame turns pointer presses into a new availableButtons list,
 * which UpdateLights copies onto the lights. Once all buttons are on, the light show lowers
 * gameOn, so presses are ignored while it plays and before the outcome is reported.
 */
#include "game/minigames/logic/button_ring/button_minigame.h"

#include <algorithm>

#include "framework/core/utils/duration.h"
#include "framework/input/controls_settings.h"
#include "framework/input/mini_game_pointer.h"
#include "game/minigames/logic/button_ring/ring_rule.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::ForestButton {

using namespace Tarnwick::Controls;

namespace {

constexpr float kLeaveSeconds = 0.2f;
constexpr float kFlashSeconds = 0.2f;
constexpr float kRoundSeconds = 1;
constexpr float kReportSeconds = 0.5f;
constexpr int kChaseRounds = 4;
constexpr int kDarkRun = 3;

}  // namespace

PLATFORM_TYPE(ButtonMinigame, Tarnwick::Components::MiniGame);

void ButtonMinigame::Describe(Type<ButtonMinigame>& type) {
    type.Field("buttons", &ButtonMinigame::buttons)
        .Field("centerButton", &ButtonMinigame::centerButton)
        .Field("xButton", &ButtonMinigame::xButton)
        .Field("startingButton", &ButtonMinigame::startingButton)
        .Field("cam", &ButtonMinigame::cam)
        .Field("onLightShow", &ButtonMinigame::onLightShow)
        .Operation("WinAnimationButton", &ButtonMinigame::WinAnimationButton);
}

// An empty ring counts as won, because all_of is true when there is nothing to test.
bool ButtonMinigame::win() const {
    return std::ranges::all_of(buttons, [](const auto& button) { return button->on; });
}

void ButtonMinigame::StartGame() {
    MiniGame::StartGame();
    ResetGame();
}

void ButtonMinigame::ResetGame() {
    MiniGame::ResetGame();
    for (int place = 0; const auto& button : buttons) {
        // The place in the vector is the place on the ring, and GetAvailableButtonsAfterClick does
        // its step arithmetic on it, so it must be written before the first press.
        button->index = place++;
        button->Reset();
    }
    availableButtons = {startingButton};
    UpdateLights();
    centerButton->SetValue(false);
}

void ButtonMinigame::UpdateLights() {
    // All lights go off before the available ones go on, so buttons left over from the previous
    // press do not stay lit.
    for (const auto& button : buttons) button->SetLight(false);
    for (const auto& button : availableButtons) button->SetLight(true);
}

std::vector<Ref<ForestNumberButton>> ButtonMinigame::GetAvailableButtonsAfterClick(
    const ForestNumberButton& pressed) const {
    const int size = static_cast<int>(buttons.size());
    std::vector<Ref<ForestNumberButton>> reached;
    for (const auto& button : buttons) {
        // In a ring of 8, a button at place 6 with value 3 reaches place 1 forwards, (6 + 3) % 8,
        // and place 3 backwards, 6 - 3. The pressed button has been turned on before this runs, so
        // it is left out even when its steps lead back to itself.
        if (!button->on && Reaches(size, pressed.index, pressed.value, button->index)) reached.push_back(button);
    }
    return reached;
}

void ButtonMinigame::OnLateFrame() {
    if (!gameOn || !ControlsSettings::isTouchMouse() || !MiniGamePointer::MouseIsClickDown()) return;
    const Ray ray = cam->ScreenPointToRay(MiniGamePointer::mousePosition());
    if (xButton->CollidesWithRay(ray)) {
        Start(Leave());
    } else if (centerButton->CollidesWithRay(ray)) {
        centerButton->Click();
        centerButton->onPress();
        if (!win()) ResetGame();
    } else {
        PressLitButton(ray);
    }
}

void ButtonMinigame::PressLitButton(const Ray& ray) {
    // Only the lit buttons are searched, so a press on a dark one changes nothing.
    const auto hit = std::ranges::find_if(availableButtons, [&](const auto& lit) { return lit->CollidesWithRay(ray); });
    if (hit == availableButtons.end()) return;
    // Refers to the button itself and not to the list entry, because the list that hit points into
    // is replaced two lines down.
    ForestNumberButton& pressed = **hit;
    pressed.Click();
    availableButtons = GetAvailableButtonsAfterClick(pressed);
    UpdateLights();
    if (!win()) return;
    centerButton->SetValue(true);
    WinAnimationButton();
}

Routine ButtonMinigame::Leave() {
    co_await Seconds(kLeaveSeconds);
    onGameOver(1);
}

// The light show

void ButtonMinigame::WinAnimationButton() {
    Start(LightShow());
}

void ButtonMinigame::SetAll(bool on) {
    for (const auto& button : buttons) button->SetState(on);
}

Routine ButtonMinigame::LightShow() {
    // Lowered before the first effect: the show overwrites the state of every button, and a press
    // in between would be worked out from those false states.
    gameOn = false;
    onLightShow();
    co_await Flash();
    co_await Seconds(kFlashSeconds);
    for (int round = 1; round <= kChaseRounds; ++round) co_await Chase(round == kChaseRounds);
    co_await Flash();
    centerButton->Click();
    gameOn = false;
    co_await Seconds(kReportSeconds);
    onGameOver(0);
}

Routine ButtonMinigame::Flash() {
    // Changes 0 and 2 turn the ring on, 1 and 3 turn it off: two flashes of 0.4 seconds each. The
    // ring is left fully on, which the first chase needs, as it cuts its dark run out of a lit
    // ring.
    for (int change = 0; change < 4; ++change) {
        SetAll(change % 2 == 0);
        co_await Seconds(kFlashSeconds);
    }
    SetAll(true);
}

/// A run of dark buttons goes once round the ring; in the last round the ring only fills up behind it.
Routine ButtonMinigame::Chase(bool lastRound) {
    const int size = static_cast<int>(buttons.size());
    const Tarnwick::Utils::Duration round(kRoundSeconds);
    while (!round.over()) {
        const int head = FloorToInt(round.f() * static_cast<float>(size));
        if (!lastRound) buttons.at(head)->SetState(false);
        // With 8 buttons and the round half over, head is 4: place 4 goes dark and place 1 comes
        // back on, leaving 2, 3 and 4 dark. Adding size keeps the index from going negative, so
        // head 0 relights place 5; this needs a ring of at least kDarkRun buttons.
        buttons.at((head - kDarkRun + size) % size)->SetState(true);
        // The round before ends with the last three places dark, 5 to 7 in a ring of 8, and heads
        // 0 to 2 relight them. Past head 3 nothing is left to fill.
        if (lastRound && head > kDarkRun) break;
        co_await NextFrame();
    }
}

}  // namespace Vesk::MiniGames::ForestButton
