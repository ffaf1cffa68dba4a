/*
 * Compares two nodes' x positions in every frame and gives the shadow clip the sequence for that
 * side, touching the clip only when the side has changed.
 */
#include "game/minigames/arcade/actors/gate_shadow_switcher.h"

#include "framework/presentation/clips/clip_ref.h"
#include "framework/scene/navigation/agent_walker.h"
#include "platform/scene/type.h"

namespace Vesk::Controllables {

PLATFORM_TYPE(GateShadowSwitcher, Component);

void GateShadowSwitcher::Describe(Type<GateShadowSwitcher>& type) {
    type.Field("walker", &GateShadowSwitcher::walker)
        .Field("shadowClip", &GateShadowSwitcher::shadowClip)
        .Field("leftShadow", &GateShadowSwitcher::leftShadow)
        .Field("rightShadow", &GateShadowSwitcher::rightShadow)
        .Field("referenceTransform", &GateShadowSwitcher::referenceTransform)
        .Field("switchTransform", &GateShadowSwitcher::switchTransform);
}

std::vector<std::string> GateShadowSwitcher::markerNames() const {
    return shadowClip->SequenceNames();
}

void GateShadowSwitcher::OnFrame() {
    // Off screen the shadow keeps its last sequence, and is put right in the first frame after the
    // walker is back.
    if (walker->isOffscreen()) return;
    // Equal positions count as left.
    const bool onTheRight = referenceTransform->position().x > switchTransform->position().x;
    const std::string& wanted = onTheRight ? rightShadow : leftShadow;
    // The check keeps a running sequence from being set anew in every frame.
    if (shadowClip->currentSequenceName() != wanted) shadowClip->SetSequence(wanted);
}

}  // namespace Vesk::Controllables
