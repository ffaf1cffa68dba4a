/*
 * Passes the snap events of a plate on as bare numbers, so that listeners need not deal with the
 * plate itself. It listens only while enabled, and otherwise just forwards calls to the plate.
 */
#include "game/minigames/logic/dial_lock/button_snapper_ticks.h"

#include "game/minigames/logic/plate_lock/plate.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::SpinButton {

PLATFORM_TYPE(ButtonSnapperTicks, Component);

void ButtonSnapperTicks::Describe(Type<ButtonSnapperTicks>& type) {
    type.Field("plate", &ButtonSnapperTicks::plate).Field("onValueChange", &ButtonSnapperTicks::onValueChange);
}

double ButtonSnapperTicks::lastDrag() const {
    return plate->lastDrag;
}

void ButtonSnapperTicks::Init() {
    plate->Init();
}

void ButtonSnapperTicks::OnEnable() {
    plate->onSnapperEnter.Add(this, &ButtonSnapperTicks::OnSnapperEnter);
}

void ButtonSnapperTicks::OnDisable() {
    // The plate may already be gone when this is disabled, so the reference is tested first.
    if (plate) plate->onSnapperEnter.Remove(this, &ButtonSnapperTicks::OnSnapperEnter);
}

void ButtonSnapperTicks::OnSnapperEnter(DreamLock::Plate&, Node&, int value) {
    Log::Info("Snap {}", value);
    onValueChange(value);
}

}  // namespace Vesk::MiniGames::SpinButton
