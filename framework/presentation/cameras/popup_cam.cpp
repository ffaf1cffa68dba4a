/*
 * Opens and closes a popup view by zooming its camera between a start and an end size. `Show`
 * notes where the popup was opened from and starts `Do`, which waits for a running zoom, lets
 * `Aim` find the fixed point and then calls `Eval` every frame. `Hide` takes the same path with
 * the other curve and keeps the noted origin, so the popup shrinks back to it. Outside play both
 * switch at once. The camera's enabled flag is the shown state, and `pending_` keeps two zooms
 * from overlapping.
 */
#include "framework/presentation/cameras/popup_cam.h"

#include <algorithm>

#include "framework/core/mini_game.h"
#include "framework/core/utils/duration.h"
#include "framework/pnc/interactions/interaction_item.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/ui/widgets/fader.h"
#include "platform/core/application.h"
#include "platform/core/json.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type.h"

namespace Tarnwick::Cam {

PLATFORM_TYPE(PopupCam, Component);

void PopupCam::Describe(Type<PopupCam>& type) {
    type.Field("cam", &PopupCam::cam)
        .Field("inCurve", &PopupCam::inCurve)
        .Field("outCurve", &PopupCam::outCurve)
        .Field("screenRatioMultiplier", &PopupCam::screenRatioMultiplier)
        .Field("durationIn", &PopupCam::durationIn)
        .Field("durationOut", &PopupCam::durationOut)
        .Field("startOrtho", &PopupCam::startOrtho)
        .Field("endOrtho", &PopupCam::endOrtho)
        .Field("startField", &PopupCam::startField)
        .Field("endField", &PopupCam::endField)
        .Field("canvas", &PopupCam::canvas)
        .Field("fader", &PopupCam::fader)
        .Field("autoshowCanvas", &PopupCam::autoshowCanvas)
        .Field("saveable", &PopupCam::saveable)
        .Field("onHide", &PopupCam::onHide)
        .Field("onShow", &PopupCam::onShow)
        .Operation("Show", &PopupCam::Show)
        .Operation("Hide", &PopupCam::Hide)
        .Operation("ShowImmediate", &PopupCam::ShowImmediate)
        .Operation("HideImmediate", &PopupCam::HideImmediate)
        .Operation("ShowCanvas", &PopupCam::ShowCanvas);
}

void PopupCam::OnLoaded() {
    if (!cam) cam = node().Get<Camera>();
    // Taken before any zoom, because `Eval` moves the camera and places it relative to this point.
    if (cam) restPosition_ = cam->node().localPosition();
}

void PopupCam::OnCreate() {
    ShowCanvas(false);
}

bool PopupCam::showing() const {
    // The camera stays enabled until a closing zoom has ended, so a popup that is closing still
    // counts as showing.
    return cam->enabled();
}

bool PopupCam::isOrthographic() const {
    return cam && cam->orthographic;
}

float PopupCam::screenRatio() const {
    return cam->aspect();
}

float PopupCam::ratioMultiplier() const {
    return screenRatioMultiplier.keys.empty() ? 1 : screenRatioMultiplier.Evaluate(screenRatio());
}

bool PopupCam::runsAGame() const {
    const auto games = node().FindAllBelow<Components::MiniGame>(Search::IncludeInactive);
    return std::ranges::any_of(games, [](const Components::MiniGame* game) { return game->gameOn; });
}

std::optional<Vec3> PopupCam::OpenedFrom() const {
    // A running game opens its close-ups from its own buttons, whatever the scene did last.
    const auto games = Scenes::FindAll<Components::MiniGame>();
    if (std::ranges::any_of(games, [](const Components::MiniGame* game) { return game->gameOn; })) return std::nullopt;
    for (const auto* machine : Scenes::FindAll<PnC::States::StateMachine>()) {
        // The first machine whose last interaction is an item with a set hotspot decides; empty
        // hotspot entries are passed over.
        const auto* item = dynamic_cast<const PnC::Interactions::InteractionItem*>(machine->lastInteraction.get());
        if (!item) continue;
        for (const auto& hotspot : item->hotspots) {
            if (hotspot) return hotspot->node().position();
        }
    }
    return std::nullopt;
}

void PopupCam::Aim() {
    aim_ = Vec2(0);
    const Camera* stage = Camera::main();
    const float start = startOrtho * ratioMultiplier();
    const float end = endOrtho * ratioMultiplier();
    // The point is used only for an orthographic camera that zooms in from a larger size. Equal
    // sizes would divide by zero below. In the other cases `aim_` stays zero and the zoom keeps to
    // the middle.
    if (!origin_ || !stage || !isOrthographic() || start <= end) return;
    const Vec3 seen = stage->WorldToViewportPoint(*origin_);
    // Turns viewport coordinates from 0 to 1 into half heights from the middle: at aspect 1.6 an x
    // of 0.75 becomes 0.8.
    const Vec2 offset((seen.x - 0.5f) * 2 * stage->aspect(), (seen.y - 0.5f) * 2);
    // Zoomed out the popup's middle lies over the origin; zooming in about this point brings it to the screen's.
    aim_ = offset * start / (start - end);
}

void PopupCam::Show() {
    reopening_.Stop();
    // Looked up at the request and not in `Do`, which may have to wait for another zoom while the
    // last interaction changes.
    origin_ = OpenedFrom();
    if (!Application::current().isPlaying) return ShowImmediate();
    Start(Do(true));
    if (fader) fader->Show(false);
}

void PopupCam::Hide() {
    Log::Info("Hide!");
    reopening_.Stop();
    if (!Application::current().isPlaying) return HideImmediate();
    Start(Do(false));
    if (fader) fader->Hide(false);
}

void PopupCam::ShowImmediate() {
    origin_ = OpenedFrom();
    cam->setEnabled(true);
    node().SetActive(true);
    Eval(1, inCurve);
    if (fader) fader->Show(true);
    if (autoshowCanvas) ShowCanvas(true);
    onShow();
}

void PopupCam::HideImmediate() {
    cam->setEnabled(false);
    // The end of `outCurve`, which by default has the value 0 and so gives the start size.
    Eval(1, outCurve);
    ShowCanvas(false);
    if (fader) fader->Hide(true);
    onHide();
}

void PopupCam::ShowCanvas(bool show) {
    if (canvas) canvas->SetActive(show);
}

// `f` is the time within the zoom, and the curve turns it into the share between the two sizes.
// Sizes 10 and 5 at a share of 0.5 give 7.5, and a ratio multiplier of 1.2 makes that 9.
void PopupCam::Eval(float f, const Curve& curve) {
    if (isOrthographic()) {
        cam->orthographicSize = FreeLerp(startOrtho, endOrtho, curve.Evaluate(f)) * ratioMultiplier();
        const float zoomedOut = cam->orthographicSize - endOrtho * ratioMultiplier();
        // The shift shrinks with the zoom and is gone at the end size. With sizes 10 and 5, an
        // origin 0.8 half heights to the right gives an `aim_` of 1.6. At the start the camera
        // then sits 8 units to the left, which shows the popup's middle at 8 / 10 = 0.8.
        cam->node().setLocalPosition(restPosition_ - Vec3(aim_ * zoomedOut, 0));
    } else {
        cam->fieldOfView = FreeLerp(startField, endField, curve.Evaluate(f)) * ratioMultiplier();
    }
}

Routine PopupCam::Do(bool show) {
    co_await Until([this] { return !pending_; });
    // Checked after the wait, since the zoom before may have changed the state. A request that is
    // already met ends here and raises no event.
    if (showing() == show) co_return;

    pending_ = true;
    // Has to come after the wait, because the zoom before still reads `aim_` in every `Eval`.
    Aim();
    const Curve& curve = show ? inCurve : outCurve;
    const float seconds = show ? durationIn : durationOut;
    const Utils::Duration zoom(seconds);
    // Set before the camera is enabled, so that an opening popup does not appear at the size it
    // had before.
    Eval(0, curve);
    cam->setEnabled(true);
    ShowCanvas(true);
    co_await NextFrame();
    // A duration of zero skips the loop and goes straight to the end state. Otherwise the loop
    // ends only once `f` has passed 1.
    for (float f = 0; seconds > 0 && f <= 1;) {
        f = zoom.f();
        Eval(f, curve);
        co_await NextFrame();
    }

    // Lands on the exact end, whatever time the last frame of the loop had.
    Eval(1, curve);
    cam->setEnabled(show);
    if (!show || autoshowCanvas) ShowCanvas(show);
    // Cleared before the event, so that its handlers find the zoom finished.
    pending_ = false;
    (show ? onShow : onHide)();
}

Json PopupCam::ToDict() const {
    return Json::Map({{"showing", Json(showing()).ToText()}});
}

void PopupCam::FromDict(const Json& record) {
    if (!record.At("showing").AsBool()) return Hide();
    // Outside play the games are checked at once; in play the decision is left to `ReopenDo`.
    if (!Application::current().isPlaying) return runsAGame() ? ShowImmediate() : HideImmediate();
    reopening_ = Start(ReopenDo());
}

// The restored states are entered, and their games started, in the frame of the restore.
Routine PopupCam::ReopenDo() {
    co_await NextFrame();
    // If no game below the popup runs, it is asked to hide, which changes nothing in a camera that
    // is already off.
    runsAGame() ? Show() : Hide();
}

}  // namespace Tarnwick::Cam
