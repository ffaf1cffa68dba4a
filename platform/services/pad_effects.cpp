/*
 * Each call returns normally after one log line, so callers need no separate path where no
 * override is installed.
 */
#include "platform/services/pad_effects.h"

#include "platform/core/log.h"

namespace Platform {

void PadEffects::SetLight(Color) {
    Log::Info("No controller light to set");
}

void PadEffects::SwitchLightOff() {
    Log::Info("No controller light to switch off");
}

void PadEffects::Rumble(Motor, Motor) {
    Log::Info("No controller motors to run");
}

}  // namespace Platform
