/*
 * Answers flag queries from where characters are instead of from the stored boolean. Three of the
 * types work out happened() at each call, while the zone trigger polls in a routine and latches
 * what it finds.
 */
#include "framework/pnc/flags/position_game_events.h"

#include "framework/scene/areas/action_zone.h"
#include "framework/scene/controllables/character_marker.h"
#include "framework/scene/controllables/controllable.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::GameEvents {

PLATFORM_TYPE(GameEventControllableInFrame, GameEvent);
PLATFORM_TYPE(GameEventInZone, GameEvent);
PLATFORM_TYPE(GameEventOnMarker, GameEvent);
PLATFORM_TYPE(GameEventZoneTrigger, GameEvent);

void GameEventControllableInFrame::Describe(Type<GameEventControllableInFrame>& type) {
    type.Field("controllable", &GameEventControllableInFrame::controllable)
        .Field("cam", &GameEventControllableInFrame::cam)
        .Field("threshold", &GameEventControllableInFrame::threshold);
}

bool GameEventControllableInFrame::happened() const {
    // Without a camera x is 0, which is off with a threshold of 0 but on with a positive one.
    const float x = cam ? cam->WorldToViewportPoint(controllable->position()).x : 0;
    // The view spans 0 to 1, so a threshold of 0.25 accepts x between -0.25 and 1.25, ends
    // excluded. Height and depth are not tested.
    return x > -threshold && x < 1 + threshold;
}

void GameEventInZone::Describe(Type<GameEventInZone>& type) {
    type.Field("controllable", &GameEventInZone::controllable).Field("zone", &GameEventInZone::zone);
}

bool GameEventInZone::happened() const {
    return zone && zone->InZone(controllable->position());
}

void GameEventOnMarker::Describe(Type<GameEventOnMarker>& type) {
    type.Field("controllable", &GameEventOnMarker::controllable)
        .Field("marker", &GameEventOnMarker::marker)
        .Field("distance", &GameEventOnMarker::distance);
}

bool GameEventOnMarker::happened() const {
    return glm::distance(controllable->position(), marker->position()) <= distance;
}

void GameEventZoneTrigger::Describe(Type<GameEventZoneTrigger>& type) {
    type.Field("controllables", &GameEventZoneTrigger::controllables)
        .Field("zones", &GameEventZoneTrigger::zones)
        .Field("delay", &GameEventZoneTrigger::delay);
}

void GameEventZoneTrigger::OnEnable() {
    Start(Poll());
}

// It looks before it waits, so a character already in a zone is found at once. A visit shorter
// than `delay` can fall between two looks. Once `triggered` is set, a new enabling ends the
// routine without another look.
Routine GameEventZoneTrigger::Poll() {
    while (!triggered && !AnyoneInZone()) co_await Seconds(delay);
    triggered = true;
}

bool GameEventZoneTrigger::AnyoneInZone() const {
    for (const auto& zone : zones) {
        for (const auto& character : controllables) {
            if (zone->InZone(character->position())) return true;
        }
    }
    // With no zones or no characters the answer is false, and the routine keeps polling.
    return false;
}

}  // namespace Tarnwick::PnC::GameEvents
