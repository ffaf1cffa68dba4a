#pragma once

#include "game/minigames/arcade/crane/forward.h"

namespace Vesk::MiniGames::RopeMagnet {

/// The magnet's two looks, its sparks and its hum.
class MagnetRenderer : public Component {
public:
    static void Describe(Type<MagnetRenderer>& type);

    Ref<Magnet> magnet;
    Ref<Node> onSprite;
    Ref<Node> offSprite;
    Ref<ClipRef> electricity;
    Ref<SoundEmitter> magnetOnAudio;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChange(bool on);
};

}  // namespace Vesk::MiniGames::RopeMagnet
