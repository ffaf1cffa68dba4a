/*
 * Gathers the pecked digits and settles the prison's code. A key's onClick reaches OnKey, which
 * sets the chicken pecking through onValueClick, adds the digit and starts Judge. After a short
 * wait Judge compares the entry and, when it is full, starts Open or Refuse. Emptying the entry on
 * a refusal or restart goes together with RendererChicken::Init, which makes the used keys work
 * again.
 */
#include "game/minigames/logic/keypads/prison/prison_minigame.h"

#include "framework/input/controls_settings.h"
#include "framework/presentation/clips/clip_ref.h"
#include "game/minigames/logic/keypads/prison/keypad_button_prison.h"
#include "game/minigames/logic/keypads/prison/renderer_chicken.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Prison {
namespace {

constexpr int kOpened = 0;
constexpr int kStillShut = 1;
constexpr float kPressSeconds = 0.2f;
constexpr float kVerdictSeconds = 0.5f;

}  // namespace

PLATFORM_TYPE(PrisonMinigame, Tarnwick::Components::MiniGame);
PLATFORM_TYPE(GamepadControlKeypadPrison, Tarnwick::Controls::GamepadToggleMoveControls);

void PrisonMinigame::Describe(Type<PrisonMinigame>& type) {
    type.Field("winAudioEmitter", &PrisonMinigame::winAudioEmitter)
        .Field("loseAudioEmitter", &PrisonMinigame::loseAudioEmitter)
        .Field("buttons", &PrisonMinigame::buttons)
        .Field("solution", &PrisonMinigame::solution)
        .Field("allButton", &PrisonMinigame::allButton)
        .Field("buttonCon", &PrisonMinigame::buttonCon);
}

void PrisonMinigame::OnCreate() {
    rendererChicken = node().Get<RendererChicken>();
}

void PrisonMinigame::OnEnable() {
    for (const auto& key : buttons) key->onClick.AddOnce(this, &PrisonMinigame::OnKey);
}

void PrisonMinigame::OnDisable() {
    for (const auto& key : buttons) {
        if (key) key->onClick.RemoveAll(this);
    }
}

void PrisonMinigame::OnKey(KeypadButtonPrison& key) {
    onValueClick(key);
    if (!gameOn) return;
    currentSolution += key.buttonValue;
    // The digit is added now but judged 0.2 seconds later. The chicken must be busy for longer
    // than that: a fifth digit added in between would make the sizes 5 and 4, and no verdict would
    // come.
    Start(Judge(&key));
}

Routine PrisonMinigame::Judge(Ref<KeypadButtonPrison> key) {
    key->Select(false);
    co_await Seconds(kPressSeconds);
    if (currentSolution.size() == solution.size()) {
        Start(currentSolution == solution ? Open() : Refuse());
        gameOn = false;
    } else if (Tarnwick::Controls::ControlsSettings::isGamePadKeyboard()) {
        // Gives the pad its highlight back, which was taken off for the peck.
        key->Select(true);
    }
}

Routine PrisonMinigame::Open() {
    if (winAudioEmitter) winAudioEmitter->Play();
    co_await Seconds(kVerdictSeconds);
    currentSolution.clear();
    // Takes over from the matching entry, just cleared, in keeping opening() true. No wait lies
    // between the two, so Back and Restart find no gap.
    inSequenceEnd = true;
    buttonCon->SetActive(false);
    co_await allButton->PlaySeqDo("right_code");
    onGameOver(kOpened);
    // Lowered after the report, so a Back click raised while listeners run does not report a
    // second outcome.
    inSequenceEnd = false;
    CloseGame();
}

Routine PrisonMinigame::Refuse() {
    co_await Seconds(kVerdictSeconds);
    currentSolution.clear();
    if (loseAudioEmitter) loseAudioEmitter->Play();
    // Frees the used keys for the next attempt; gameOn is already false, so presses during the
    // clip are ignored.
    rendererChicken->Init();
    co_await allButton->PlaySeqDo("wrong_code2");
    onGameOver(kStillShut);
}

void PrisonMinigame::OnRestartClick() {
    // A right code can no longer be withdrawn, even before Judge has read it.
    if (opening()) return;
    currentSolution.clear();
    rendererChicken->Init();
}

void PrisonMinigame::OnBackClick() {
    if (!opening()) onGameOver(kStillShut);
}

void GamepadControlKeypadPrison::OnCreate() {
    selectables.clear();
    for (const auto& key : dynamic_cast<PrisonMinigame&>(*minigame).buttons) selectables.emplace_back(key.get());
}

void GamepadControlKeypadPrison::OnSelectStateUse() {
    // Takes the same way as a click, so a used key is refused and a busy chicken keeps the key for
    // later.
    if (auto* key = dynamic_cast<KeypadButtonPrison*>(selected.get())) key->OnButtonClick();
}

}  // namespace Vesk::MiniGames::Prison
