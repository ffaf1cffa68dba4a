#pragma once

#include <map>
#include <vector>

#include "framework/ui/forward.h"

namespace Tarnwick::HUD {

/// Marks the places that can be tapped now, for players with a touch screen.
class HotSpotsHintsMan : public Component {
public:
    static void Describe(Type<HotSpotsHintsMan>& type);

    Ref<Node> hintCutout;       ///< The marker, copied for every hotspot.
    unsigned defaultLayer = 1;  ///< Cameras that show any of these layers also show the markers.
    Ref<Hud> hud;

    bool isShowing() const { return isShowing_; }
    bool showButton() const;

    void ShowHotspots();
    void HideHotspots();

protected:
    void OnFirstFrame() override;

private:
    void AddMarker(PnC::Area::Hotspot& hotspot);
    void RevealMarkerLayer() const;
    bool IsInUse(const PnC::Area::Hotspot& hotspot) const;
    void OnShowHint(PnC::Area::Hotspot& hotspot);
    void OnHideHint(PnC::Area::Hotspot& hotspot);

    std::vector<Ref<PnC::Area::Hotspot>> hotspots;
    std::map<const PnC::Area::Hotspot*, Ref<SpriteRenderer>> hints;
    std::vector<Ref<PnC::States::StateMachine>> stateMachines;
    bool isShowing_ = false;
};

}  // namespace Tarnwick::HUD
