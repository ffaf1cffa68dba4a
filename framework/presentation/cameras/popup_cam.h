#pragma once

#include <optional>
#include <string>

#include "framework/core/prelude.h"
#include "framework/core/save/savable.h"
#include "platform/math/curve.h"

namespace Platform {
class Camera;
}

namespace Tarnwick::UI {
class Fader;
}

namespace Tarnwick::Cam {

/// The camera of a view that pops up over the scene. It zooms in when shown and out when hidden, growing out of the
/// thing on the stage that it opened from and shrinking back into it.
class PopupCam : public Component, public Save::ISavable {
public:
    static void Describe(Type<PopupCam>& type);

    Ref<Camera> cam;  ///< the node's own unless set
    /// Over a zoom's time, from the start size at 0 to the end size at 1.
    Curve inCurve = Curve::EaseInOut();
    Curve outCurve = Curve::EaseInOut(0, 1, 1, 0);
    Curve screenRatioMultiplier;  ///< a factor on the size, over the aspect; 1 without keys
    float durationIn = 0;
    float durationOut = 0;
    float startOrtho = 0;
    float endOrtho = 0;
    float startField = 0;
    float endField = 0;
    Ref<Node> canvas;
    Ref<UI::Fader> fader;  ///< the backdrop
    bool autoshowCanvas = true;
    bool saveable = true;
    Event<> onHide;  ///< raised when the zoom has ended, as is `onShow`
    Event<> onShow;

    /// A zoom is running.
    bool pending() const { return pending_; }
    bool showing() const;
    bool isOrthographic() const;
    float screenRatio() const;
    float ratioMultiplier() const;

    /// Requests are served in order, each after the zoom before it.
    void Show();
    void Hide();
    void ShowImmediate();
    void HideImmediate();
    void ShowCanvas(bool show);
    void Eval(float f, const Curve& curve);
    static float FreeLerp(float a, float b, float t) { return LerpUnclamped(a, b, t); }

    std::string key() const { return node().path('.'); }
    bool shouldSerialize() const override { return saveable; }
    Json ToDict() const override;
    /// A popup recorded as shown opens again only when one of its own games runs once the level is restored, so a
    /// record taken as it was closing never leaves it open over the stage.
    void FromDict(const Json& record) override;

protected:
    void OnLoaded() override;
    void OnCreate() override;

private:
    /// The hotspot of the interaction that opened it, where there is one and no mini-game runs; else it grows out of
    /// the screen's middle.
    std::optional<Vec3> OpenedFrom() const;
    /// The point of the screen that stays in place while it zooms, from where the main camera shows `origin_`.
    void Aim();
    Routine Do(bool show);
    Routine ReopenDo();
    /// A mini-game below the popup runs.
    bool runsAGame() const;

    bool pending_ = false;
    std::optional<Vec3> origin_;
    Vec3 restPosition_{0};     ///< the camera's, once it has zoomed in
    Vec2 aim_{0};              ///< in half heights of the screen from its middle
    RoutineHandle reopening_;  ///< dropped by any later request
};

}  // namespace Tarnwick::Cam
