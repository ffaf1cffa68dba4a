/*
 * Counts game time from StartCount, moves the slider along with it in each frame, and sets the
 * game event once the time is reached.
 */
#include "game/minigames/arcade/actors/monster_timer.h"

#include "framework/pnc/flags/game_event.h"
#include "platform/scene/type.h"
#include "platform/ui/widgets/slider.h"

namespace Vesk::Levels::Cave {

PLATFORM_TYPE(MonsterTimer, Component);

void MonsterTimer::Describe(Type<MonsterTimer>& type) {
    type.Field("slider", &MonsterTimer::slider)
        .Field("time", &MonsterTimer::time)
        .Field("gameEventToRaise", &MonsterTimer::gameEventToRaise)
        .Operation("StartCount", &MonsterTimer::StartCount);
}

void MonsterTimer::StartCount() {
    if (isOn) return;
    slider->minValue = 0;
    // The slider runs in seconds, so elapsed() goes in unscaled: with time 5 it fills from 0 to 5.
    slider->maxValue = time;
    startTime = Time::now();
    isOn = true;
}

void MonsterTimer::OnFrame() {
    if (!isOn) return;
    slider->setValue(elapsed());
    if (elapsed() < time) return;
    // Cleared before the event is raised, so StartCount can already begin a new count by then.
    isOn = false;
    gameEventToRaise->SetOn();
}

}  // namespace Vesk::Levels::Cave
