#pragma once

#include <optional>

#include "framework/core/declarations.h"
#include "framework/input/a_controls.h"
#include "framework/ui/cursor/cursorable.h"
#include "platform/math/curve.h"

namespace Vesk::MiniGames::Sling {

class AimRenderer;

/// Pulls the sling down and to the left, by pointer or stick. Letting go runs the interaction for that angle and pull.
class MouseAndGamePadSlingControl : public Tarnwick::Controls::AControls, public Tarnwick::HUD::ICursorable {
public:
    static void Describe(Type<MouseAndGamePadSlingControl>& type);

    MouseAndGamePadSlingControl() { ResetAngleValue(); }

    /// Flattest first. A weak pull runs the first, whatever its angle.
    std::vector<Ref<Tarnwick::PnC::Interactions::Interaction>> interactions;
    Ref<AimRenderer> aimRenderer;
    Ref<Camera> cam;
    Ref<Node> startTrans;  ///< where the sling rests
    float minDistance = 10;
    float maxDistance = 200;
    float lineScale = 4;
    /// Each axis of a pull stays between minus these two.
    Vec2 lineRange{-100, 400};
    float gamePadMoveFactor = 100;  ///< units of pull a second, at full stick
    Curve angleValue;               ///< from degrees to an index of `interactions`
    Ref<Tarnwick::ClipRefs::FlimmerClipRef> tutorialClip;
    std::string tutorialSequence;

    float currentAngle = 0;
    Vec3 gamepadShift;
    bool inThrow = false;

    static bool IsInRange(Vec3 pull) { return pull.x < 0 && pull.y < 0; }
    /// The pull towards a point of the world.
    Vec3 GetDir(Vec3 target) const;
    /// The interaction for a shot; none when that is no shot.
    std::optional<int> IndexFor(float angle, Vec3 pull) const;
    void ResetAngleValue();

    void EnterSlingMode(Vec3 target);
    /// Draws the aim, and answers its angle.
    float ContinueSlingMode(Vec3 target);
    void EndSlingMode(float angle, Vec3 target);

    void EnableControls() override;
    void DisableControls() override;

    Tarnwick::Controls::ActionCommand getCursorCommand() const override;
    const std::string& name() const override { return Component::name(); }
    int cursorPriority() const override { return 0; }

protected:
    void OnFrame() override;

private:
    Vec3 origin() const;
    Vec3 pointerPoint() const;
    Vec3 padPoint() const;
    void FollowPointer();
    void FollowStick();
    void SlackenForPad();
    void RepeatTutorial();
    void HideTutorial();

    double lastTutorialTime = 0;
};

}  // namespace Vesk::MiniGames::Sling
