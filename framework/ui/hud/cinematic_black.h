#pragma once

#include "framework/ui/forward.h"

namespace Tarnwick::HUD {

/// The letterbox: two bars that slide in for a cut-scene.
class CinematicBlack : public Component {
public:
    static void Describe(Type<CinematicBlack>& type);

    Ref<Node> top;
    Ref<Node> bottom;
    Vec3 topPositionShow{0};
    Vec3 topPositionHide{0};
    Vec3 bottomPositionShow{0};
    Vec3 bottomPositionHide{0};
    bool show = false;  ///< The bars are in, or on their way in.

    bool isShowing() const { return show; }
    Vec3 goalPositionTop() const { return show ? topPositionShow : topPositionHide; }
    Vec3 goalPositionBottom() const { return show ? bottomPositionShow : bottomPositionHide; }

    void Show();
    void Hide();
    void ShowImmediate() { Snap(true); }
    void HideImmediate() { Snap(false); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void StartMove(bool in, float rate);
    void Snap(bool in);

    float spring = 0;
    bool moving = false;  // kept here, not in a routine, so that a move outlasts the pause menu
};

}  // namespace Tarnwick::HUD
