#pragma once

#include <vector>

#include "framework/core/prelude.h"
#include "framework/scene/areas/action_zone_selector.h"

namespace Tarnwick::PnC::Area {

/// Holds a level's action zones and passes the states' wishes on to the HUD's selector. Until the HUD is there it does
/// nothing and has nothing selected.
class ActionZonesManager : public Component {
public:
    static void Describe(Type<ActionZonesManager>& type);

    Ref<ActionZoneSelector> selector;  ///< the HUD's, unless the scene names one
    bool ignore = false;               ///< drops the stick's moves
    /// Gives every pad interaction that has hotspots but no zone one of its own, as the scene starts.
    bool deriveZones = false;
    std::vector<Ref<ActionZone>> allZones;

    ActionZone* selectedZone() const;
    ActionZone* lastSelectedZone() const;
    Interactions::InteractionItem* selectedInteraction() const;
    std::vector<ActionZone*> GetAllZones() const;

    /// `controllable` is the free-walking character, or null.
    void ActivateZones(const InteractionItems& interactionsItems, Controllables::Controllable* controllable);
    void DeactivateAll();
    void Refresh();
    void RefreshInventory();

    void Move(Controls::InputLayer inputLayer, float x, float y, const Controllables::Controllable* controllable);
    void ClearMove();
    void SetStrategy(ActionZoneSelector::ToggleStrategy strategy);
    void SetThreshold(float threshold);
    void SetIgnore(bool value);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    /// After the hotspots have taken their places.
    int executionOrder() const override { return 1; }

private:
    Routine WaitForHud();
};

}  // namespace Tarnwick::PnC::Area
