#pragma once

#include <string>
#include <vector>

#include "framework/ui/hud/buttons/hud_button.h"

namespace Tarnwick::HUD {

/// Appears once the level's map has been found, and stirs when the map gains a place.
class MapHudButton : public HudButton {
public:
    static void Describe(Type<MapHudButton>& type);

    Ref<ClipRefs::FlimmerClipRef> buttonZud;
    Ref<PnC::GameEvents::GameEvent> shouldShowMap;  ///< Unset in a level without a map.
    Ref<Map::MapPopup> mapPopup;
    std::string showSequence, idleSequence, newItemSequence;

    std::vector<std::string> markerNames() const;

    bool showButton() const override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void UpdateIcon() override;
    void OnNewItem();
    /// Opens or closes `mapPopup`.
    void FlipMap();

private:
    void PlayThenIdle(const std::string& sequence);
    Routine Animate(std::string sequence);

    bool showing = false;
    RoutineHandle animation;
};

}  // namespace Tarnwick::HUD
