/*
 * Sets itself at a duck's view and lights the arrows for the passes its model offers. `SetDuck`
 * takes a snapshot, so it must be called again when the duck moves or its offers change; `Show`
 * and `Hide` only switch the node.
 */
#include "game/minigames/logic/ducks/views/energy_overlay.h"

#include "game/minigames/logic/ducks/model/waypoint.h"
#include "game/minigames/logic/ducks/views/duck_renderer.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ducks {

PLATFORM_TYPE(EnergyOverlay, Component);

void EnergyOverlay::Describe(Type<EnergyOverlay>& type) {
    type.Field("upArrow", &EnergyOverlay::upArrow)
        .Field("downArrow", &EnergyOverlay::downArrow)
        .Field("mainBlock", &EnergyOverlay::mainBlock)
        .Field("leftAnchor", &EnergyOverlay::leftAnchor)
        .Field("rightAnchor", &EnergyOverlay::rightAnchor);
}

void EnergyOverlay::SetDuck(const DuckRenderer& view) {
    const Duck& duck = *view.duck;
    node().setPosition(view.node().position());
    upArrow->SetActive(duck.Offers(ActionType::PassUp));
    downArrow->SetActive(duck.Offers(ActionType::PassDown));
    // On a lane's last waypoint the block takes the right anchor, elsewhere the left.
    mainBlock->setPosition((duck.waypoint().isLast ? rightAnchor : leftAnchor)->position());
}

}  // namespace Vesk::MiniGames::Ducks
