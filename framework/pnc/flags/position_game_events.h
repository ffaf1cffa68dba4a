#pragma once

#include "framework/core/declarations.h"
#include "framework/pnc/flags/game_event.h"

// Flags that tell where a character is. They raise no event when it moves.
namespace Tarnwick::PnC::GameEvents {

/// On while the character is between the camera's left and right edges.
class GameEventControllableInFrame : public GameEvent {
public:
    static void Describe(Type<GameEventControllableInFrame>& type);

    Ref<Controllables::Controllable> controllable;
    Ref<Camera> cam;
    float threshold = 0;  // widths of the view, added on each side

    bool happened() const override;
    void FromDict(const Json&) override {}

protected:
    void Init() override { node().SetActive(true); }
};

/// On while the character is in the zone.
class GameEventInZone : public GameEvent {
public:
    static void Describe(Type<GameEventInZone>& type);

    Ref<Controllables::Controllable> controllable;
    Ref<Area::ActionZone> zone;

    bool happened() const override;
};

/// On while the character stands at the marker.
class GameEventOnMarker : public GameEvent {
public:
    static void Describe(Type<GameEventOnMarker>& type);

    Ref<Controllables::Controllable> controllable;
    Ref<Controllables::CharacterMarker> marker;
    float distance = 0.1f;

    bool happened() const override;
};

/// Comes on, for as long as the scene lasts, once any of the characters has been seen in any of the zones.
class GameEventZoneTrigger : public GameEvent {
public:
    static void Describe(Type<GameEventZoneTrigger>& type);

    std::vector<Ref<Controllables::Controllable>> controllables;
    std::vector<Ref<Area::ActionZone>> zones;
    float delay = 0.5f;  // seconds between looks

    bool happened() const override { return triggered; }
    void FromDict(const Json&) override {}

protected:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine Poll();
    bool AnyoneInZone() const;

    bool triggered = false;
};

}  // namespace Tarnwick::PnC::GameEvents
