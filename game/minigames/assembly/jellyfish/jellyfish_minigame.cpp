/*
 * Plays a row of nets in turn, with currentLevel as the record of how far the player has come.
 * StartLevel gives a net to both the mouse and the gamepad control and subscribes to its events:
 * attaching and detaching only make sounds, while completion leads to LevelComplete, which moves
 * currentLevel on and runs a timeline marker. The subscriptions are dropped on a reset and on
 * completion, and the next StartLevel makes them again.
 */
#include "game/minigames/assembly/jellyfish/jellyfish_minigame.h"

#include "framework/pnc/timeline/timeline_controller.h"
#include "game/minigames/assembly/jellyfish/jellyfish_gamepad_control.h"
#include "game/minigames/assembly/jellyfish/jellyfish_level.h"
#include "game/minigames/assembly/jellyfish/jellyfish_mouse_control.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Jellyfish {
namespace {

constexpr float kHideAfter = 1.7f;  // seconds
constexpr const char* kDoneMarker = "jellyfish_done";

// A missing emitter is skipped, and a sound still running is left to finish, so jellyfish placed
// in quick succession do not cut it off.
void PlayUnlessPlaying(SoundEmitter* emitter) {
    if (emitter && !emitter->isPlaying()) emitter->Play();
}

}  // namespace

PLATFORM_TYPE(JellyfishMinigame, Tarnwick::Components::MiniGame);

void JellyfishMinigame::Describe(Type<JellyfishMinigame>& type) {
    type.Field("levels", &JellyfishMinigame::levels)
        .Field("mouseControl", &JellyfishMinigame::mouseControl)
        .Field("gamepadControl", &JellyfishMinigame::gamepadControl)
        .Field("timelineController", &JellyfishMinigame::timelineController)
        .Field("restartAudioEmitter", &JellyfishMinigame::restartAudioEmitter)
        .Field("jellyfishattachAudioEmitter", &JellyfishMinigame::jellyfishattachAudioEmitter)
        .Field("jellyfishdetachAudioEmitter", &JellyfishMinigame::jellyfishdetachAudioEmitter)
        .Field("completeLevelAudioEmitter", &JellyfishMinigame::completeLevelAudioEmitter)
        .Operation("StartLevel", &JellyfishMinigame::StartLevel)
        .Operation("ActivateLevelObject", &JellyfishMinigame::ActivateLevelObject)
        .Operation("DeactivateLevelObject", &JellyfishMinigame::DeactivateLevelObject);
}

void JellyfishMinigame::StartGame() {
    if (finished()) return timelineController->Run(kDoneMarker);
    MiniGame::StartGame();
    StartLevel(currentLevel);
}

void JellyfishMinigame::StartLevel(int number) {
    JellyfishLevel& net = *levels.at(number - 1);
    // Taken away first, so that a jellyfish in hand is let go before its net is started again.
    HandToControls(nullptr);
    gameOn = true;
    ActivateLevelObject(number);
    HandToControls(&net);
    net.StartLevel();
    net.onAttach.AddOnce(this, &JellyfishMinigame::AttachAudio);
    net.onDetach.AddOnce(this, &JellyfishMinigame::DetachAudio);
    net.onLevelComplete.AddOnce(this, &JellyfishMinigame::LevelComplete);
    net.EnableCollisions(true);
}

void JellyfishMinigame::ResetGame() {
    PlayUnlessPlaying(restartAudioEmitter);
    MiniGame::ResetGame();
    UnregisterActions();
    // Asked before the controls lose the net. It is null once the last net is solved, and then
    // nothing is restarted.
    JellyfishLevel* net = mouseControl->activeLevel();
    if (!net) return;
    HandToControls(nullptr);  // so a closed game takes no input
    net->EmptySlots();
    if (gameOn) StartGame();
}

void JellyfishMinigame::LevelComplete(JellyfishLevel& solved) {
    if (completeLevelAudioEmitter) completeLevelAudioEmitter->Play();
    // Has to come before the increment: the routine keeps its own copy of the number, so the net
    // just solved is the one hidden after 1.7 seconds.
    Start(HideLater(currentLevel));
    solved.EnableCollisions(false);
    ++currentLevel;
    UnregisterActions();
    if (finished()) HandToControls(nullptr);
    // With three nets, solving the first makes currentLevel 2 and runs "to_2"; solving the third
    // makes it 4, beyond the last, and runs "jellyfish_done".
    timelineController->Run(finished() ? kDoneMarker : "to_" + std::to_string(currentLevel));
}

Routine JellyfishMinigame::HideLater(int number) {
    co_await Seconds(kHideAfter);
    DeactivateLevelObject(number);
}

void JellyfishMinigame::HandToControls(JellyfishLevel* active) {
    mouseControl->setActiveLevel(active);
    gamepadControl->setActiveLevel(active);
}

void JellyfishMinigame::AttachAudio(JellyfishSlot&) {
    PlayUnlessPlaying(jellyfishattachAudioEmitter);
}

void JellyfishMinigame::DetachAudio(JellyfishSlot&) {
    PlayUnlessPlaying(jellyfishdetachAudioEmitter);
}

void JellyfishMinigame::ActivateLevelObject(int number) {
    levels.at(number - 1)->node().SetActive(true);
}

void JellyfishMinigame::DeactivateLevelObject(int number) {
    levels.at(number - 1)->node().SetActive(false);
}

void JellyfishMinigame::UnregisterActions() {
    // Goes over all the nets rather than the current one, since LevelComplete has already moved
    // currentLevel on when it calls this.
    for (const auto& net : levels) {
        net->onAttach.Remove(this, &JellyfishMinigame::AttachAudio);
        net->onDetach.Remove(this, &JellyfishMinigame::DetachAudio);
        net->onLevelComplete.Remove(this, &JellyfishMinigame::LevelComplete);
    }
}

}  // namespace Vesk::MiniGames::Jellyfish
