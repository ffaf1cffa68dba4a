/*
 * Shows a driven gear by setting the frame of its clip by hand at each update. The frame comes
 * from the clock and not from a count of its own, so gears with equal offsets and clips of equal
 * length keep step, whenever they began to turn.
 */
#include "game/boardgame/renderers/gear_renderer.h"

#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "game/boardgame/pieces/gear.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

PLATFORM_TYPE(GearRenderer, CellRenderer);

void GearRenderer::Describe(Type<GearRenderer>& type) {
    type.Field("flimmerClip", &GearRenderer::flimmerClip)
        .Field("cw", &GearRenderer::cw)
        .Field("ccw", &GearRenderer::ccw)
        .Field("offsetCW", &GearRenderer::offsetCW)
        .Field("offsetCCW", &GearRenderer::offsetCCW);
}

const Gear* GearRenderer::gear() const {
    return dynamic_cast<const Gear*>(cell.get());
}

void GearRenderer::UpdateCell(const CellPtr& value) {
    CellRenderer::UpdateCell(value);
    // With the wrong kind of piece `gear()` is null, and `DoUpdate` then leaves the clip alone.
    if (!gear()) Log::Error("Wrong Renderer");
}

void GearRenderer::DoUpdate() {
    constexpr double kFramesPerSecond = 25;
    CellRenderer::DoUpdate();
    if (!gear() || gear()->rotation() == 0) return;

    // The square decides the direction, not the sign of the rotation.
    const bool odd = (p().x + p().y) % 2 != 0;
    flimmerClip->SetSequence(odd ? ccw : cw, false);
    const unsigned first = flimmerClip->currentSequenceStartFrame();
    const unsigned length = flimmerClip->currentSequenceEndFrame() - first;
    const auto frame =
        static_cast<unsigned>(std::max(0.0, (odd ? offsetCCW : offsetCW) + kFramesPerSecond * Time::now()));
    // With a first frame of 10, a length of 8 and `frame` at 27, this shows 10 + 27 % 8 = 13. An
    // empty sequence stays on its first frame, which also avoids a modulo by zero.
    flimmerClip->GotoAndStop(length == 0 ? first : first + frame % length);
}

}  // namespace Vesk::MiniGames::GraphGame
