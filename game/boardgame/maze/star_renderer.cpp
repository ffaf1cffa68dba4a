/*
 * Shows a star with the clip for its item and, once it is taken, leaves the hiding to the boy's
 * pickup. UpdateCell compares the piece with the last shown `taken` to find the moment of taking,
 * then passes the boy a callback that hides the star.
 */
#include "game/boardgame/maze/star_renderer.h"

#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "game/boardgame/maze/go_pawn_cell_renderer.h"
#include "game/boardgame/scene/cell_descriptor.h"
#include "game/boardgame/scene/game_board.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

PLATFORM_TYPE(StarRenderer, CellRenderer);

void StarRenderer::Describe(Type<StarRenderer>& type) {
    type.Field("clipRef", &StarRenderer::clipRef)
        .Field("ropeSequence", &StarRenderer::ropeSequence)
        .Field("statueSequence", &StarRenderer::statueSequence);
}

const Star* StarRenderer::star() const {
    return dynamic_cast<const Star*>(cell.get());
}

std::vector<std::string> StarRenderer::clipNames() const {
    return clipRef ? clipRef->SequenceNames() : std::vector<std::string>();
}

void StarRenderer::UpdateCell(const CellPtr& value) {
    CellRenderer::UpdateCell(value);
    if (!star()) return Log::Error("Invalid cell");

    // An item of None keeps whatever sequence the clip already has.
    if (star()->pickupObject != Star::PickupObject::None) {
        clipRef->defaultSequence = star()->pickupObject == Star::PickupObject::Statue ? statueSequence : ropeSequence;
        clipRef->SetSequence(clipRef->defaultSequence);
    }
    // Offered once, on the change from lying to taken. `taken` is stored last, since this test
    // needs the old value.
    if (star()->taken && !taken) OfferToTheBoy();
    if (!star()->taken) Show();
    taken = star()->taken;
}

void StarRenderer::OfferToTheBoy() {
    for (const CellDescriptor* piece : gameBoard()->descriptors()) {
        auto* boy = dynamic_cast<GOPawnCellRenderer*>(piece->cellRenderer.get());
        if (!boy) continue;
        // The callback runs later, when the renderer may be gone, hence the check.
        boy->Pickup(star()->pickupObject, [self = Ref(this)] {
            if (self) self->Hide();
        });
    }
}

void StarRenderer::ResetImmediate(const CellPtr& start) {
    CellRenderer::ResetImmediate(start);
    lastCell = start;
    // The height is dropped: a star at (2, 1, 3) is shown at (2, 0, 3).
    lastPosition = Vec3(start->p.x, 0, start->p.z);
    rootTransform->setLocalPosition(lastPosition);
}

void StarRenderer::Show() {
    clipRef->Show();
}

void StarRenderer::Hide() {
    clipRef->Hide();
}

}  // namespace Vesk::MiniGames::GraphGame
