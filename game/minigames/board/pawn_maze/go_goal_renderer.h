#pragma once

#include "game/boardgame/renderers/cell_renderer_base.h"

namespace Vesk::MiniGames::GO {

/// The maze's door. It always looks open, since it lets the boy through whatever he has found.
class GOGoalRenderer : public GraphGame::CellRendererBase {
public:
    static void Describe(Type<GOGoalRenderer>& type);

    Ref<Tarnwick::ClipRefs::ClipRef> flimmerClip;
    std::string closedIdleClip;
    std::string openIdleClip;
    std::string closeToOpenClip;
    Ref<SoundEmitter> doorOpenAudioEmitter;

    bool isOpen = false;

    void Reset() override;
};

}  // namespace Vesk::MiniGames::GO
