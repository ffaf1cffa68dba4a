/*
 * Passes rumble and light requests to the platform's current pad effects, and keeps one instance
 * each of the controller and network components. Both register themselves on creation through
 * KeepOrDestroy.
 */
#include "framework/core/services/stores/play_station.h"

#include "framework/core/singleton.h"
#include "platform/scene/type.h"
#include "platform/services/pad_effects.h"

namespace Tarnwick::PlayStation {

using Utils::Registered;

PLATFORM_TYPE(PlayStationGC, Component);

PlayStationGC* PlayStationGC::S() {
    return Registered<PlayStationGC>::OrFind();
}

// Reads the registered pointer as it stands, where S() goes through OrFind.
PlayStationGC* PlayStationGC::instance() {
    return Registered<PlayStationGC>::instance;
}

void PlayStationGC::OnCreate() {
    Registered<PlayStationGC>::KeepOrDestroy(*this);
}

void PlayStationGC::Vibrate(float leftMotorLevel, float rightMotorLevel, float leftMotorDuration,
                            float rightMotorDuration) {
    // The arguments arrive as two levels and then two durations, and are regrouped here into a
    // level and a duration for each motor.
    PadEffects::current().Rumble({leftMotorLevel, leftMotorDuration}, {rightMotorLevel, rightMotorDuration});
}

void PlayStationGC::Led(Color colorToSet) {
    PadEffects::current().SetLight(colorToSet);
}

void PlayStationGC::LedOff() {
    PadEffects::current().SwitchLightOff();
}

PLATFORM_TYPE(PSNManager, Component);

PSNManager* PSNManager::S() {
    return Registered<PSNManager>::OrFind();
}

void PSNManager::OnCreate() {
    Registered<PSNManager>::KeepOrDestroy(*this);
}

}  // namespace Tarnwick::PlayStation
