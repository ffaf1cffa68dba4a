/*
 * Opens a lock once the steps clicked on its dial match the sequence. Clicks arrive from the plate
 * in OnClick and pass through EnterStep into enteredSequence; the completing one starts Open,
 * which fades the glow in and then reports the outcome. ResetGame raises gameOn and the completing
 * click lowers it, so that no click counts during the opening.
 */
#include "game/minigames/logic/dial_lock/spin_button_minigame.h"

#include "framework/core/utils/duration.h"
#include "framework/input/a_controls.h"
#include "framework/presentation/effects/refusal.h"
#include "game/minigames/logic/dial_lock/button_snapper_ticks.h"
#include "game/minigames/logic/plate_lock/plate.h"
#include "platform/audio/sound_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::SpinButton {

namespace {

constexpr float kReturnSeconds = 0.4f;
constexpr float kOpeningSeconds = 1;
constexpr float kAfterglowSeconds = 0.2f;

}  // namespace

bool EnterStep(std::vector<int>& attempt, int step, std::span<const int> answer) {
    attempt.push_back(step);
    // Finds the first place where the two lists differ or one runs out. For the answer 1, -1, 1,
    // the attempt 1, -1 runs out first and is kept; 1, 1 differs at its second step and shrinks to
    // the last step alone; 1, -1, 1 uses up the answer and returns true. An empty answer is
    // complete at the first step.
    const auto [entered, expected] = std::ranges::mismatch(attempt, answer);
    if (expected == answer.end()) return true;
    if (entered != attempt.end()) attempt = {step};
    return false;
}

PLATFORM_TYPE(SpinButtonMinigame, Tarnwick::Components::MiniGame);

void SpinButtonMinigame::Describe(Type<SpinButtonMinigame>& type) {
    type.Field("buttonSnapper", &SpinButtonMinigame::buttonSnapper)
        .Field("glowRing", &SpinButtonMinigame::glowRing)
        .Field("glowCenter", &SpinButtonMinigame::glowCenter)
        .Field("plate", &SpinButtonMinigame::plate)
        .Field("winAudio", &SpinButtonMinigame::winAudio)
        .Field("sequence", &SpinButtonMinigame::sequence)
        .Operation("GlowOff", [](SpinButtonMinigame& game) { game.Start(game.GlowOff()); });
}

void SpinButtonMinigame::OnEnable() {
    plate->onClick.Add(this, &SpinButtonMinigame::OnClick);
}

void SpinButtonMinigame::OnDisable() {
    if (plate) plate->onClick.Remove(this, &SpinButtonMinigame::OnClick);
}

void SpinButtonMinigame::StartGame() {
    MiniGame::StartGame();
    ResetGame();
}

void SpinButtonMinigame::ResetGame() {
    MiniGame::ResetGame();
    Log::Info("Reset button");
    gameOn = true;
    glowRing->setEnabled(false);
    glowCenter->setEnabled(false);
    enteredSequence.clear();
    Start(ReturnDial());
}

// The plate is initialised only after the turn back to zero has ended, while ResetGame itself
// returns without waiting.
Routine SpinButtonMinigame::ReturnDial() {
    co_await buttonSnapper->plate->RotateToZero(kReturnSeconds);
    plate->Init();
}

void SpinButtonMinigame::OnClick(DreamLock::Plate&, int value) {
    if (!gameOn) return;
    // Read before EnterStep, which changes the size. The bounds test must come before the lookup
    // in sequence.
    const std::size_t next = enteredSequence.size();
    const bool goesOn = next < sequence.size() && sequence[next] == value;
    if (!EnterStep(enteredSequence, value, sequence)) {
        // A turn the wrong way is answered at once, so that the child knows the turns so far were lost.
        if (!goesOn) Tarnwick::AnimationEffects::AnswerNo(node());
        return;
    }
    gameOn = false;
    Log::Info("Win");
    Start(Open());
}

Routine SpinButtonMinigame::Open() {
    Log::Info("Win sequence");
    winAudio->Play();
    glowRing->setEnabled(true);
    glowCenter->setEnabled(true);
    for (const Tarnwick::Utils::Duration fade(kOpeningSeconds); !fade.over();) {
        buttonSnapper->Init();  // holds the dial still, whatever is pressed
        glowRing->color.a = fade.f();
        glowCenter->color.a = fade.f();
        co_await NextFrame();
    }
    GameOver();
}

// Puts out the ring only; the centre keeps glowing until ResetGame.
Routine SpinButtonMinigame::GlowOff() {
    co_await Seconds(kAfterglowSeconds);
    glowRing->setEnabled(false);
}

void SpinButtonMinigame::OnBackClick() {
    MiniGame::OnBackClick();
    End(kLeft);
}

// The controls are off before listeners hear the outcome, and gameOn is cleared after them, so it
// ends up false whatever they did to it.
void SpinButtonMinigame::End(int outcome) {
    for (const auto& controls : inputControls) controls->setIsControlsActive(false);
    onGameOver(outcome);
    gameOn = false;
}

}  // namespace Vesk::MiniGames::SpinButton
