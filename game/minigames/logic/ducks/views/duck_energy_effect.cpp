/*
 * Places a one-shot clip at the giving duck's waypoint and plays the sequence that fits the pass.
 * The clip is hidden from the first frame and shows only while `EnergyDo` runs, which `Energy`
 * starts with the duck's facing read at that moment.
 */
#include "game/minigames/logic/ducks/views/duck_energy_effect.h"

#include "framework/presentation/clips/clip_ref.h"
#include "game/minigames/logic/ducks/model/waypoint.h"
#include "game/minigames/logic/ducks/views/duck_renderer.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ducks {

PLATFORM_TYPE(DuckEnergyEffect, Component);

void DuckEnergyEffect::Describe(Type<DuckEnergyEffect>& type) {
    type.Field("clipRef", &DuckEnergyEffect::clipRef)
        .Field("seqUp", &DuckEnergyEffect::seqUp)
        .Field("seqUpRight", &DuckEnergyEffect::seqUpRight)
        .Field("seqDown", &DuckEnergyEffect::seqDown)
        .Field("seqDownRight", &DuckEnergyEffect::seqDownRight);
}

void DuckEnergyEffect::OnFirstFrame() {
    clipRef->Hide();
}

void DuckEnergyEffect::Energy(const DuckRenderer& fromDuck, bool up) {
    node().setPosition(fromDuck.currentWaypoint->node().position());
    Start(EnergyDo(up, fromDuck.isRight));
}

Routine DuckEnergyEffect::EnergyDo(bool up, bool right) {
    // Facing is settled first, then direction: with `up` false and `right` true the sequence is
    // `seqDownRight`, "down_right" by default.
    const std::string& upward = right ? seqUpRight : seqUp;
    const std::string& downward = right ? seqDownRight : seqDown;
    const std::string& sequence = up ? upward : downward;
    clipRef->Show();
    co_await clipRef->PlaySeqDo(sequence);
    clipRef->Hide();
}

}  // namespace Vesk::MiniGames::Ducks
