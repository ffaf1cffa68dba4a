#pragma once

#include "game/minigames/assembly/robot/renderers/ikea_part_renderer.h"

namespace Vesk::MiniGames::Ikea::Renderers {

/// Shows a container's count. In both templates "#" stands for it.
class ContainerRenderer : public IkeaPartRenderer {
public:
    static void Describe(Type<ContainerRenderer>& type);

    std::string idleSequenceTemplate;
    /// Plays when a part comes back; may be empty.
    std::string inSequenceTemplate;
    int currentCount = 0;
    Ref<SoundEmitter> takePieceAudio;
    Ref<SoundEmitter> putPieceAudio;

    int serial = 0;

    void OnChange() override { SetCount(false); }
    void SetCount(bool immediate);

private:
    int count() const;
    std::string Format(std::string sequenceTemplate) const;
    Routine ShowCount(bool immediate);
};

}  // namespace Vesk::MiniGames::Ikea::Renderers
