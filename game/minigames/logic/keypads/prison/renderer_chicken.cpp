/*
 * Plays the peck for each accepted key and holds back the keys pressed meanwhile. The game's
 * onValueClick starts StartPress, which marks the chicken busy, runs her clip and the key's, then
 * frees her and presses the kept keys. While canBePress is false, KeypadButtonPrison sends its
 * presses to Keep instead of the game.
 */
#include "game/minigames/logic/keypads/prison/renderer_chicken.h"

#include <algorithm>

#include "framework/presentation/clips/clip_ref.h"
#include "game/minigames/logic/keypads/prison/keypad_button_prison.h"
#include "game/minigames/logic/keypads/prison/prison_minigame.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Prison {

using Tarnwick::ClipRefs::ClipRef;
using Tarnwick::ClipRefs::WrapMode;

namespace {

/// From the start of a peck until the beak is on the key.
constexpr float kBeakSeconds = 0.1f;

}  // namespace

PLATFORM_TYPE(RendererChicken, Component);

void RendererChicken::Describe(Type<RendererChicken>& type) {
    type.Field("buttons", &RendererChicken::buttons)
        .Field("chickenPress", &RendererChicken::chickenPress)
        .Field("buttonPress", &RendererChicken::buttonPress)
        .Field("idle", &RendererChicken::idle)
        .Field("clickAudio", &RendererChicken::clickAudio);
}

void RendererChicken::OnEnable() {
    prisonMinigame = node().Get<PrisonMinigame>();
    prisonMinigame->onValueClick.AddOnce(this, &RendererChicken::OnValueClick);
    prisonMinigame->onStart.AddOnce(this, &RendererChicken::OnStartGame);
}

void RendererChicken::OnDisable() {
    // Nothing was subscribed if no game was found.
    if (!prisonMinigame) return;
    prisonMinigame->onValueClick.RemoveAll(this);
    prisonMinigame->onStart.RemoveAll(this);
}

void RendererChicken::OnStartGame() {
    // An entry left half done, say "12", keeps keys 1 and 2 used, so that it can be continued on
    // the next visit.
    if (prisonMinigame->currentSolution.empty()) Init();
}

void RendererChicken::Init() {
    canBePress = true;
    // Keys waiting from the old attempt must not be pecked into the new one.
    kept.clear();
    for (const auto& key : buttons) {
        key->beenPress = false;
        KeyClip(key->buttonValue).SetSequence("button" + key->buttonValue, false);
    }
}

ClipRef& RendererChicken::KeyClip(const std::string& digit) const {
    // Key "1" is clip 0. A "0" has no clip and makes at() throw, and text that is no number makes
    // stoi throw.
    return *buttonPress.at(std::stoi(digit) - 1);
}

void RendererChicken::OnValueClick(KeypadButtonPrison& key) {
    Start(StartPress(key.buttonValue));
}

// The digit is taken by value, so the routine has its own copy across the waits.
Routine RendererChicken::StartPress(std::string digit) {
    if (clickAudio) clickAudio->Play();
    canBePress = false;
    chickenPress->SetSequence("button" + digit, true, WrapMode::Once);
    // Measured before the wait for the beak, so that wait counts as part of the clip: of 0.6
    // seconds, 0.5 remain after it.
    const double end = Time::now() + chickenPress->clipDuration();
    co_await Seconds(kBeakSeconds);
    KeyClip(digit).SetSequence("button_press", true, WrapMode::Once);
    co_await Seconds(end - Time::now());
    chickenPress->SetSequence(idle);
    // Must come before the loop, or OnButtonClick would hand each key straight back to Keep.
    canBePress = true;
    // Goes on past a key that is turned down, and stops when a press makes her busy again. If 2
    // and 3 are kept, 2 is pressed here and 3 is left for the end of that peck.
    while (!kept.empty() && canBePress) {
        const Ref<KeypadButtonPrison> next = kept.front();
        // Copied and removed before the press, which may itself change the queue.
        kept.pop_front();
        if (next) next->OnButtonClick();
    }
}

void RendererChicken::Keep(KeypadButtonPrison& key) {
    if (std::ranges::find(kept, &key) == kept.end()) kept.emplace_back(&key);
}

}  // namespace Vesk::MiniGames::Prison
