/*
 * Runs a tapping game: each tap raises a value, frames drain it, and the game ends with kSuccess
 * once the value has reached 1. StartGame clears the numbers and sets gameActive, which gates
 * taps, frames and the cursor until Deactivate clears it. Taps arrive either from the pointer
 * check in OnFrame or from outside through the Tap operation. Both renew lastClick, which decides
 * when the hero's clip goes from the loop back to idle.
 */
#include "game/minigames/arcade/tap_meter/tap_meter.h"

#include "framework/core/services/stores/play_station.h"
#include "framework/input/controls_settings.h"
#include "framework/input/mini_game_pointer.h"
#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"
#include "platform/services/vibration.h"

namespace Vesk::MiniGames::TapMeter {
namespace {

constexpr double kLeadIn = 0.3;     // seconds, so that the tap that opened the game does not count
constexpr double kRestAfter = 0.3;  // seconds without a tap
constexpr Color kPadLight{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

using namespace Tarnwick::Controls;
using Tarnwick::ClipRefs::WrapMode;
using Tarnwick::PlayStation::PlayStationGC;

PLATFORM_TYPE(TapMeter, Tarnwick::Components::MiniGame);

void TapMeter::Describe(Type<TapMeter>& type) {
    type.Field("downPS", &TapMeter::downPS)
        .Field("tapValue", &TapMeter::tapValue)
        .Field("tapValuePC", &TapMeter::tapValuePC)
        .Field("heroClip", &TapMeter::heroClip)
        .Field("idleSequence", &TapMeter::idleSequence)
        .Field("loopSequence", &TapMeter::loopSequence)
        .Field("sonikParameterName", &TapMeter::sonikParameterName)
        .Field("loopAudio", &TapMeter::loopAudio)
        .Field("pullAudio", &TapMeter::pullAudio)
        .Operation("Tap", &TapMeter::Tap);
}

void TapMeter::StartGame() {
    MiniGame::StartGame();
    ResetGame();
    gameActive = true;
    startGameTime = Time::Moment::Now();
    if (PlayStationGC* pad = PlayStationGC::S()) pad->Led(kPadLight);
}

void TapMeter::ResetGame() {
    MiniGame::ResetGame();
    value = 0;
    maxReached = 0;
}

void TapMeter::Deactivate() {
    // A win calls this from OnFrame and OnStopping may call it again later; the exchange lets only
    // the first call after a start touch the sound and the light.
    if (!std::exchange(gameActive, false)) return;
    if (loopAudio) loopAudio->Stop();
    if (PlayStationGC* pad = PlayStationGC::S()) pad->LedOff();
}

void TapMeter::Tap() {
    if (!gameActive) return;
    value += ControlsSettings::isTouchMouse() ? tapValue : tapValuePC;
    if (pullAudio && !pullAudio->isPlaying()) pullAudio->Play();
    lastClick = Time::Moment::Now();
    PlayLoop();
    Vibration::current().Pulse();
}

void TapMeter::PlayLoop() {
    if (!heroClip || heroClip->currentSequenceName() == loopSequence) return;
    heroClip->SetSequence(loopSequence, true, WrapMode::Loop);
}

void TapMeter::PlayIdle() {
    // OnFrame calls this on every frame of a rest, so a hero that has already left the loop must
    // be passed over, or the idle sequence would be set afresh each time.
    if (!heroClip || heroClip->currentSequenceName() != loopSequence) return;
    heroClip->SetSequence(idleSequence, true, WrapMode::Once);
}

ActionCommand TapMeter::getCursorCommand() const {
    return gameActive ? ActionCommand::USE : ActionCommand::NONE;
}

void TapMeter::OnFrame() {
    if (!gameActive) return;
    SoundEffort();
    // The drain, the pointer and the win check wait for the lead-in. The sound above does not, and
    // a Tap bound from outside adds to the value even now.
    if (Time::SecondsSince(startGameTime) < kLeadIn) return;

    // With downPS 0.5 and a frame of 0.02 s the drain is 0.01, so 0.3 becomes 0.29. The floor at 0
    // keeps a pause from building up a debt that later taps would have to repay.
    value = std::max(0.0f, value - downPS * Time::delta());
    if (MiniGamePointer::MouseIsClickDown()) Tap();
    if (Time::SecondsSince(lastClick) > kRestAfter) PlayIdle();
    // Taken after this frame's pointer tap, so a tap that lifts the value to 1 wins at once,
    // before the next drain can pull it down.
    maxReached = std::max(maxReached, value);
    if (maxReached >= 1) {
        onGameOver(kSuccess);
        Deactivate();
    }
}

void TapMeter::SoundEffort() {
    if (sonikParameterName.empty() || !loopAudio) return;
    loopAudio->SetParameter(sonikParameterName, value);
    if (!loopAudio->isPlaying()) loopAudio->Play();
}

}  // namespace Vesk::MiniGames::TapMeter
