/*
 * Follows the magnet's onChange event and swaps sprites, sparks and sound to match. It asks for
 * nothing on its own, so the look it has when enabled stands until the pull first changes.
 */
#include "game/minigames/arcade/crane/rig/magnet_renderer.h"

#include "framework/presentation/clips/clip_ref.h"
#include "game/minigames/arcade/crane/rig/magnet.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::RopeMagnet {

PLATFORM_TYPE(MagnetRenderer, Component);

void MagnetRenderer::Describe(Type<MagnetRenderer>& type) {
    type.Field("magnet", &MagnetRenderer::magnet)
        .Field("onSprite", &MagnetRenderer::onSprite)
        .Field("offSprite", &MagnetRenderer::offSprite)
        .Field("electricity", &MagnetRenderer::electricity)
        .Field("magnetOnAudio", &MagnetRenderer::magnetOnAudio);
}

void MagnetRenderer::OnEnable() {
    magnet->onChange.AddOnce(this, &MagnetRenderer::OnChange);
}

void MagnetRenderer::OnDisable() {
    // The magnet may already be gone by now, which OnEnable does not allow for: there it must be
    // set.
    if (magnet) magnet->onChange.RemoveAll(this);
}

void MagnetRenderer::OnChange(bool on) {
    onSprite->SetActive(on);
    offSprite->SetActive(!on);
    if (on) {
        electricity->Show();
        electricity->SetWrapMode(Tarnwick::ClipRefs::WrapMode::Loop);
        electricity->Play();
    } else {
        electricity->Pause();
        electricity->Hide();
    }
    // The sound is optional; both sprites and the sparks must be set.
    if (magnetOnAudio) on ? magnetOnAudio->Play() : magnetOnAudio->Stop();
}

}  // namespace Vesk::MiniGames::RopeMagnet
