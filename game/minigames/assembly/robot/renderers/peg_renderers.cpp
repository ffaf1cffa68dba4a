/*
 * Sounds and animates a peg or a fin as it is pushed into a hole or pulled out. The shared base
 * handles the drag, and each subclass supplies only the sequence stem and the sound, read from the
 * part's current hole. `connected` is kept from one drop to the next, so the push plays on arrival
 * and not again until a new drag has begun.
 */
#include "game/minigames/assembly/robot/renderers/peg_renderers.h"

#include "game/minigames/assembly/robot/optional_scenery.h"
#include "game/minigames/assembly/robot/parts/peg.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea::Renderers {

PLATFORM_TYPE(PushFitRenderer, IkeaPartRenderer);
PLATFORM_TYPE(PegRenderer, PushFitRenderer);
PLATFORM_TYPE(FinRenderer, PushFitRenderer);

void PushFitRenderer::Describe(Type<PushFitRenderer>& type) {
    type.Field("detachAudio", &PushFitRenderer::detachAudio);
}

void PushFitRenderer::OnBeginDrag(Vec3 position) {
    IkeaPartRenderer::OnBeginDrag(position);
    // Only a part that was at a hole sounds as it comes off; picking up a loose one is silent.
    if (connected) PlayIfSet(detachAudio);
    connected = false;
}

void PushFitRenderer::OnEndDrag(Controls::IDragSlot* slot) {
    IkeaPartRenderer::OnEndDrag(slot);
    const std::string stem = sequenceStem();
    const bool arrives = !stem.empty() && !connected;
    connected = !stem.empty();
    if (!arrives) return;
    PlayIfSet(connectSound());
    Start(PlayBusy(stem + "_in", stem + "_idle"));
}

void PegRenderer::Describe(Type<PegRenderer>& type) {
    type.Field("attachAudio", &PegRenderer::attachAudio);
}

std::string PegRenderer::sequenceStem() const {
    const auto& peg = part<Parts::Peg>();
    return peg.hole() ? fmt::format("peg{}_hole{}", peg.pegType, peg.hole()->holeType) : "";
}

void FinRenderer::Describe(Type<FinRenderer>& type) {
    type.Field("connectAudio", &FinRenderer::connectAudio);
}

std::string FinRenderer::sequenceStem() const {
    const Parts::Peg* peg = part<Parts::Fin>().peg();
    // A fin has no hole of its own, so a fin on a peg that is in no hole counts as not connected.
    return peg && peg->hole() ? fmt::format("fin1_hole{}", peg->hole()->holeType) : "";
}

}  // namespace Vesk::MiniGames::Ikea::Renderers
