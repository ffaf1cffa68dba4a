#pragma once

#include "framework/core/mini_game.h"

namespace Platform {
class SoundEmitter;
}

namespace Vesk::MiniGames::Jellyfish {

class JellyfishGamepadControl;
class JellyfishLevel;
class JellyfishMouseControl;
class JellyfishSlot;

/// Nets to fill with jellyfish, one after the other. It reports no outcome: a solved net runs the marker "to_2",
/// "to_3"..., whose segment starts the game again, and the last one runs "jellyfish_done".
class JellyfishMinigame : public Tarnwick::Components::MiniGame {
public:
    static void Describe(Type<JellyfishMinigame>& type);

    std::vector<Ref<JellyfishLevel>> levels;
    Ref<JellyfishMouseControl> mouseControl;
    Ref<JellyfishGamepadControl> gamepadControl;
    Ref<Tarnwick::Timeline::TimelineController> timelineController;
    Ref<SoundEmitter> restartAudioEmitter;
    Ref<SoundEmitter> jellyfishattachAudioEmitter;
    Ref<SoundEmitter> jellyfishdetachAudioEmitter;
    Ref<SoundEmitter> completeLevelAudioEmitter;

    /// Counts from 1, and ends one beyond the last.
    int currentLevel = 1;

    int level() const override { return currentLevel; }
    /// Beyond the last level it only runs "jellyfish_done" again.
    void StartGame() override;
    /// Empties the net, and starts it over unless the game is closed.
    void ResetGame() override;
    void StartLevel(int number);

    void LevelComplete(JellyfishLevel& solved);
    void AttachAudio(JellyfishSlot&);
    void DetachAudio(JellyfishSlot&);
    void ActivateLevelObject(int number);
    void DeactivateLevelObject(int number);
    void UnregisterActions();

private:
    bool finished() const { return currentLevel > std::ssize(levels); }
    void HandToControls(JellyfishLevel* active);
    Routine HideLater(int number);
};

}  // namespace Vesk::MiniGames::Jellyfish
