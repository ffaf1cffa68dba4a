#pragma once

#include "framework/ui/hud/buttons/hud_button.h"

namespace Tarnwick::HUD {

class HotSpotsHintsMan;

/// Marks the hotspots while it is held. It fades in and out, and its node stays active.
class ShowHotspotsButton : public HudButton {
public:
    static void Describe(Type<ShowHotspotsButton>& type);

    Ref<HotSpotsHintsMan> hintsMan;
    Ref<Image> icon;
    float alpha = 0.5f;  ///< Of the icon when it shows.

    bool showButton() const override;
    void OnUpdate() override { UpdateIcon(); }
    void Show() override { FadeIcon(true); }
    void Hide() override { FadeIcon(false); }

private:
    void FadeIcon(bool show);
    Routine Fade();

    bool isShowing = false;
    RoutineHandle fade;
};

}  // namespace Tarnwick::HUD
