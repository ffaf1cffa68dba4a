/*
 * Turns a pull away from the rest point into an aim line, and its release into one of several
 * interactions. Pointer and stick each produce a target point and share the same path:
 * `EnterSlingMode`, then `ContinueSlingMode` for the drawing and the angle, then `EndSlingMode`
 * for the shot. The pointer enters on a press and shoots when let go, while the stick is kept in
 * sling mode throughout and shoots when it comes to rest or a key is pressed.
 */
#include "game/minigames/arcade/sling/mouse_and_game_pad_sling_control.h"

#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "framework/input/mini_game_pointer.h"
#include "framework/pnc/interactions/interaction.h"
#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "game/minigames/arcade/sling/aim_renderer.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Sling {

using namespace Tarnwick::Controls;

namespace {
using Control = MouseAndGamePadSlingControl;

/// A shorter pull reaches only the first interaction, or only the first two.
constexpr float kWeakPull = 80;
constexpr float kMiddlingPull = 90;
constexpr float kPointerDepth = 20;
constexpr double kTutorialInterval = 5;
}  // namespace

PLATFORM_TYPE(MouseAndGamePadSlingControl, Component);

void Control::Describe(Type<Control>& type) {
    type.Field("interactions", &Control::interactions)
        .Field("aimRenderer", &Control::aimRenderer)
        .Field("cam", &Control::cam)
        .Field("startTrans", &Control::startTrans)
        .Field("minDistance", &Control::minDistance)
        .Field("maxDistance", &Control::maxDistance)
        .Field("lineScale", &Control::lineScale)
        .Field("lineRange", &Control::lineRange)
        .Field("gamePadMoveFactor", &Control::gamePadMoveFactor)
        .Field("angleValue", &Control::angleValue)
        .Field("tutorialClip", &Control::tutorialClip)
        .Field("tutorialSequence", &Control::tutorialSequence)
        .Operation("ResetAngleValue", &Control::ResetAngleValue);
}

void Control::ResetAngleValue() {
    // Two keys at the same angle make a step instead of a slope: 10 degrees give 0, 20 give 1, 30
    // give 2 and 45 give 3.
    angleValue.keys = {{0, 0}, {16, 0}, {16, 1}, {25.5f, 1}, {25.5f, 2}, {35, 2}, {35, 3}, {55, 3}};
}

Vec3 Control::origin() const {
    return startTrans->position();
}

Vec3 Control::GetDir(Vec3 target) const {
    // With the default range each axis is held between -400 and 100, so (-500, 150) becomes (-400,
    // 100). Depth is dropped, so lengths and angles are measured in the plane.
    return {glm::clamp(Vec2(target - origin()), -lineRange.y, -lineRange.x), 0};
}

std::optional<int> Control::IndexFor(float angle, Vec3 pull) const {
    const float length = glm::length(pull);
    if (interactions.empty() || length < minDistance || angle < 0 || !IsInRange(pull)) return {};
    int index = RoundToInt(angleValue.Evaluate(angle));
    // The strength of the pull caps what the angle has chosen. At 45 degrees the curve gives 3,
    // but a pull of 85 lowers it to 1 and one of 60 to 0.
    if (length < kMiddlingPull) index = length < kWeakPull ? 0 : std::min(index, 1);
    return std::clamp(index, 0, static_cast<int>(interactions.size()) - 1);
}

void Control::EnterSlingMode(Vec3 target) {
    inThrow = true;
    ContinueSlingMode(target);
}

float Control::ContinueSlingMode(Vec3 target) {
    const Vec3 pull = GetDir(target);
    // The shot flies opposite to the pull. A pull of (-30, -40) has length 50 and gives an aim of
    // (120, 160) at the default scale.
    const Vec3 aim = Normalized(-pull) * std::clamp(glm::length(pull), minDistance, maxDistance) * lineScale;
    aimRenderer->setIsValid(IsInRange(pull));
    aimRenderer->ShowLineMid(origin(), origin() + aim);
    return SignedAngle(kRight, aim, kForward);
}

void Control::EndSlingMode(float angle, Vec3 target) {
    inThrow = false;
    aimRenderer->ClearLine();
    // A pull that is too short, or not down and to the left, yields no index, and letting go then
    // merely clears the line.
    if (const auto index = IndexFor(angle, GetDir(target))) interactions[*index]->Do();
}

void Control::EnableControls() {
    inThrow = false;
    // The pointer waits for a press in `FollowPointer`, but the stick has none, so its sling mode
    // begins here.
    if (!ControlsSettings::isGamePadKeyboard()) return;
    HideTutorial();
    SlackenForPad();
}

void Control::DisableControls() {
    HideTutorial();
}

ActionCommand Control::getCursorCommand() const {
    return isControlsActive() ? ActionCommand::USE : ActionCommand::NONE;
}

void Control::OnFrame() {
    if (!isControlsActive()) return;
    if (ControlsSettings::isTouchMouse()) {
        FollowPointer();
    } else {
        FollowStick();
    }
}

Vec3 Control::pointerPoint() const {
    return cam->ScreenToWorldPoint({Vec2(MiniGamePointer::mousePosition()), kPointerDepth});
}

void Control::FollowPointer() {
    if (inThrow) {
        const Vec3 target = origin() + GetDir(pointerPoint());
        currentAngle = ContinueSlingMode(target);
        // The aim was refreshed just above with the same target, so the shot uses the angle last
        // drawn.
        if (!MiniGamePointer::MouseIsDown()) EndSlingMode(currentAngle, target);
        return;
    }
    aimRenderer->ClearLine();
    RepeatTutorial();
    if (MiniGamePointer::MouseIsDown()) {
        HideTutorial();
        EnterSlingMode(pointerPoint());
    }
}

// Pushing the stick towards the target pulls just as well as pushing it away.
Vec3 Control::padPoint() const {
    // A shift of (60, 30) becomes the pull (-60, -30), the same as that of a shift of (-60, -30).
    return gamepadShift.x > 0 ? origin() - gamepadShift : origin() + gamepadShift;
}

void Control::FollowStick() {
    const InputControllerManager& input = *InputControllerManager::S();
    const Vec3 stick(input.GetHorizontalStick(layer), input.GetVerticalStick(layer), 0);
    // The stick sets a speed, not a position: at the defaults, full stick reaches the longest pull
    // of 200 in two seconds.
    gamepadShift = ClampLength(gamepadShift + stick * gamePadMoveFactor * Time::delta(), maxDistance);

    const float angle = ContinueSlingMode(padPoint());
    if (stick != Vec3(0) && !input.AnySimpleKeyDown()) {
        currentAngle = angle;
        return;
    }
    // A resting stick gets here in every frame. After a shot the shift is zero, and `minDistance`
    // keeps such an empty pull from firing again.
    if (angle >= 0) EndSlingMode(angle, padPoint());
    SlackenForPad();
}

void Control::SlackenForPad() {
    // The next pull has to start from nothing, and entering again redraws the aim that
    // `EndSlingMode` cleared.
    gamepadShift = Vec3(0);
    EnterSlingMode(origin());
}

void Control::RepeatTutorial() {
    // Hiding leaves the time alone: a clip shown at second 12 and hidden at 13 returns only after
    // 17.
    if (!tutorialClip || Time::now() - lastTutorialTime <= kTutorialInterval) return;
    lastTutorialTime = Time::now();
    tutorialClip->Show();
    tutorialClip->SetSequence(tutorialSequence);
}

void Control::HideTutorial() {
    if (tutorialClip) tutorialClip->Hide();
}

}  // namespace Vesk::MiniGames::Sling
