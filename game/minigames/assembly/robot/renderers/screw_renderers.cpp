/*
 * Animates screws, the marks on their holes and the tools that are carried to them. Sequence names
 * are built from the hole's id and a step, so that the screw and the screwdriver, each in its own
 * OnInteraction, play matching turns. Both read `screwed` as it was before the turn: true plays
 * the way out, false the way in.
 */
#include "game/minigames/assembly/robot/renderers/screw_renderers.h"

#include "framework/input/controls_settings.h"
#include "framework/presentation/clips/clip_ref.h"
#include "game/minigames/assembly/robot/optional_scenery.h"
#include "game/minigames/assembly/robot/parts/screw.h"
#include "game/minigames/assembly/robot/parts/tool.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea::Renderers {
namespace {

using Controls::ControlsSettings;
using Parts::Screw;

// Hole 1 with the step "in" gives "screw1_in"; a screw in no hole leaves the number out and gives
// "screw_in".
std::string SequenceOf(const Screw& screw, std::string_view step) {
    const Parts::ScrewHole* hole = screw.screwHole();
    return fmt::format("screw{}_{}", hole ? std::to_string(hole->holeId) : "", step);
}

}  // namespace

PLATFORM_TYPE(ScrewRenderer, IkeaPartRenderer);
PLATFORM_TYPE(ScrewStateSelection, IkeaPartRenderer);
PLATFORM_TYPE(ToolRenderer, IkeaPartRenderer);
PLATFORM_TYPE(ScrewdriverRenderer, ToolRenderer);

void ScrewRenderer::Describe(Type<ScrewRenderer>& type) {
    type.Field("screwInAudio", &ScrewRenderer::screwInAudio)
        .Field("unscrewAudio", &ScrewRenderer::unscrewAudio)
        .Field("screwPutInHoleAudio", &ScrewRenderer::screwPutInHoleAudio);
}

void ScrewRenderer::OnChange() {
    const Screw& screw = part<Screw>();
    // Puts a driven screw in its final pose without playing the turn. While `interacting` is set
    // the pose is left alone, so that it does not replace a turn in progress.
    if (screw.screwed && !screw.interacting && screw.screwHole()) {
        clipRef->SetSequence(SequenceOf(screw, "in_idle"), true, Tarnwick::ClipRefs::WrapMode::Once);
    }
}

void ScrewRenderer::OnBeginDrag(Vec3 position) {
    IkeaPartRenderer::OnBeginDrag(position);
    connected = false;
}

void ScrewRenderer::OnEndDrag(Controls::IDragSlot* slot) {
    IkeaPartRenderer::OnEndDrag(slot);
    const Screw& screw = part<Screw>();
    // A further drop without a new drag finds `connected` still set, and does not stand the screw
    // up again.
    const bool arrives = screw.screwHole() && !connected;
    connected = screw.screwHole() != nullptr;
    if (!arrives) return;
    PlayIfSet(screwPutInHoleAudio);
    Start(PlayBusy(SequenceOf(screw, "to_box"), SequenceOf(screw, "to_box_idle")));
}

void ScrewRenderer::OnInteraction(IkeaPart* other) {
    if (!Parts::IsScrewdriver(other)) return;
    if (const Screw& screw = part<Screw>(); screw.screwed) {
        PlayIfSet(unscrewAudio);
        Start(PlayBusy(SequenceOf(screw, "out")));
    } else {
        PlayIfSet(screwInAudio);
        Start(PlayBusy(SequenceOf(screw, "in"), SequenceOf(screw, "in_idle")));
    }
}

void ScrewStateSelection::Describe(Type<ScrewStateSelection>& type) {
    type.Field("screwedSelection", &ScrewStateSelection::screwedSelection)
        .Field("unscrewedSelection", &ScrewStateSelection::unscrewedSelection);
}

void ScrewStateSelection::OnFrame() {
    const Screw* screw = part<Parts::ScrewHole>().screw();
    const bool loose = screw && !screw->screwed;
    ShowIfSet(screwedSelection, !loose);
    ShowIfSet(unscrewedSelection, loose);
}

void ToolRenderer::Describe(Type<ToolRenderer>& type) {
    type.Field("takeToolAudio", &ToolRenderer::takeToolAudio).Field("putToolAudio", &ToolRenderer::putToolAudio);
}

void ToolRenderer::OnBeginDrag(Vec3) {
    PlayIfSet(takeToolAudio);
    SetGOLayer(kCarriedLayer, true);
    ShowCarried(true);
}

void ToolRenderer::OnEndDrag(Controls::IDragSlot*) {
    SetGOLayer(kPlacedLayer, true);
    // A tool that is in use keeps its carried look and makes no sound of being put down; its layer
    // is reset either way.
    if (part<Parts::Tool>().inUse) return;
    ShowCarried(false);
    PlayIfSet(putToolAudio);
}

void ToolRenderer::OnInteraction(IkeaPart*) {
    // Swaps the dragged object for the animated one, so that a sequence started after this can be
    // seen.
    ShowIfSet(dragGO, false);
    if (clipRef) clipRef->node().SetActive(true);
}

void ScrewdriverRenderer::OnInteraction(IkeaPart* other) {
    ToolRenderer::OnInteraction(other);
    if (!other) return;
    if (other->partId == "ScrewdriverHome" || other->partId == "CircuitBox") {
        Start(GoHome());
    } else if (const auto* screw = dynamic_cast<const Screw*>(other)) {
        // This relies on `screwed` not having flipped yet, or the screwdriver would turn the
        // opposite way to the screw.
        Start(PlayBusy(SequenceOf(*screw, screw->screwed ? "out" : "in")));
    }
}

// `interacting` stays set until the way home has played, and the idle state refuses to pick the
// part up for that long. Without a mouse there is no sequence, and the flag is cleared after one
// frame.
Routine ScrewdriverRenderer::GoHome() {
    clipRef->node().SetActive(false);
    ikeaPart->interacting = true;
    co_await NextFrame();
    if (ControlsSettings::isMouse()) co_await clipRef->PlaySeqDo("screwdriver_on_table");
    ikeaPart->interacting = false;
    if (ControlsSettings::isMouse()) clipRef->SetSequence("screwdriver_idle");
}

}  // namespace Vesk::MiniGames::Ikea::Renderers
