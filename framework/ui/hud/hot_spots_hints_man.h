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
    float tapSeconds = 1.5f;  ///< How long a tap on the button, let go at once, shows the markers.

    bool isShowing() const { return isShowing_; }
    bool showButton() const;

    void ShowHotspots();
    /// Hides the markers, or once they have shown for `tapSeconds`, so that a tap shows them as well as a hold.
    void HideHotspots();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void AddMarker(PnC::Area::Hotspot& hotspot);
    void RevealMarkerLayer() const;
    bool IsInUse(const PnC::Area::Hotspot& hotspot) const;
    void OnShowHint(PnC::Area::Hotspot& hotspot);
    void OnHideHint(PnC::Area::Hotspot& hotspot);

    std::vector<Ref<PnC::Area::Hotspot>> hotspots;
    std::map<const PnC::Area::Hotspot*, Ref<SpriteRenderer>> hints;
    std::vector<Ref<PnC::States::StateMachine>> stateMachines;
    void HideNow();

    bool isShowing_ = false;
    bool hideDue = false;
    double shownAt = 0;
};

}  // namespace Tarnwick::HUD
