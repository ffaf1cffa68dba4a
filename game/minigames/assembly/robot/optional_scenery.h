#pragma once

// Nearly every sound, highlight and shadow of the robot puzzle may be left out of the scene.

#include "game/minigames/assembly/robot/forward.h"
#include "platform/audio/sound_emitter.h"

namespace Vesk::MiniGames::Ikea {

inline void PlayIfSet(SoundEmitter* sound) {
    if (sound) sound->Play();
}

inline void ShowIfSet(Node* node, bool show) {
    if (node) node->SetActive(show);
}

}  // namespace Vesk::MiniGames::Ikea
