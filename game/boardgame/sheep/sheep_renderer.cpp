/*
 * Shows a sheep's walk and whether it stands on a goal. The goal pose is dropped when a walk
 * starts and set again from the cell when it ends, so it never shows on the way.
 */
#include "game/boardgame/sheep/sheep_renderer.h"

#include "game/boardgame/sheep/sheep.h"
#include "game/boardgame/sheep/sheep_sounds.h"
#include "platform/animation/animator.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

PLATFORM_TYPE(SheepRenderer, CellRenderer);

void SheepRenderer::StopMoving() {
    CellRenderer::StopMoving();
    if (animator) animator->SetBool("IsMoving", false);
}

void SheepRenderer::UpdateCell(const CellPtr& value) {
    CellRenderer::UpdateCell(value);
    // At the start of a game no walk will end in `SetV`, so the pose is set right away.
    if (cell && cell->step <= 0) SetV();
}

Routine SheepRenderer::AnimateToPlaceDo(Int3 place) {
    animator->SetBool("IsMoving", true);
    animator->SetBool("v", false);
    co_await CellRenderer::AnimateToPlaceDo(place);
    animator->SetBool("IsMoving", false);
    SetV();
}

void SheepRenderer::SetV() {
    const auto* sheep = dynamic_cast<const Sheep*>(cell.get());
    if (!sheep) return;
    // `onV` holds what was shown last, so the sound comes only on reaching a goal, not on staying
    // there, and not for a sheep that starts on one.
    if (sheep->inPlace && !onV && sheep->step > 0) PlaySound(*this, SheepSound::Arrival);
    onV = sheep->inPlace;
    animator->SetBool("v", onV);
}

void SheepRenderer::SetWin(bool value) {
    animator->SetBool("win", value);
    PlaySound(*this, SheepSound::Win);
}

}  // namespace Vesk::MiniGames::GraphGame
