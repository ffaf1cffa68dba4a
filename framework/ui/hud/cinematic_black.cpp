/*
 * Slides two black bars in and out. Show and Hide only choose the direction and spring; OnFrame
 * then moves the bars a share of the remaining way each frame, and Snap ends the move. The flag
 * show selects the goal positions, so it has to change before they are read.
 */
#include "framework/ui/hud/cinematic_black.h"

#include <cmath>

#include "platform/core/application.h"
#include "platform/scene/type.h"

namespace Tarnwick::HUD {

namespace {

constexpr float kShowSpring = 0.4f;
constexpr float kHideSpring = 0.05f;
constexpr float kArrivedDistance = 0.1f;
/// A spring is the share of the way that the bars go in a frame at this rate. Taken per second instead, the bars would
/// linger for a minute over the HUD after a cut-scene.
constexpr float kSpringFramesPerSecond = 60;

}  // namespace

PLATFORM_TYPE(CinematicBlack, Component);

void CinematicBlack::Describe(Type<CinematicBlack>& type) {
    type.Field("top", &CinematicBlack::top)
        .Field("bottom", &CinematicBlack::bottom)
        .Field("topPositionShow", &CinematicBlack::topPositionShow)
        .Field("topPositionHide", &CinematicBlack::topPositionHide)
        .Field("bottomPositionShow", &CinematicBlack::bottomPositionShow)
        .Field("bottomPositionHide", &CinematicBlack::bottomPositionHide)
        .Operation("Show", &CinematicBlack::Show)
        .Operation("Hide", &CinematicBlack::Hide)
        .Operation("ShowImmediate", &CinematicBlack::ShowImmediate)
        .Operation("HideImmediate", &CinematicBlack::HideImmediate);
}

void CinematicBlack::Show() {
    if (!Application::current().isPlaying) return ShowImmediate();
    // A repeated call must not restart a move or replace its spring.
    if (show) return;
    // Snap left the bars inactive after the last hide, so they are switched on before they move.
    top->SetActive(true);
    bottom->SetActive(true);
    StartMove(true, kShowSpring);
}

void CinematicBlack::Hide() {
    if (!Application::current().isPlaying) return HideImmediate();
    if (show) StartMove(false, kHideSpring);
}

void CinematicBlack::OnCreate() {
    HideImmediate();
}

void CinematicBlack::OnFrame() {
    if (!moving) return;
    // A move by shares never quite arrives, so it ends within this distance. Only the top bar is
    // measured; Snap then puts both in place.
    if (glm::distance(top->localPosition(), goalPositionTop()) <= kArrivedDistance) {
        Snap(show);
        return;
    }
    // Makes the speed independent of the frame rate. With spring 0.4, a frame of 1/60 s moves 0.4
    // of the way, and one of 1/30 s moves 1 - 0.6 * 0.6 = 0.64, the same as two short frames.
    const float step = 1 - std::pow(1 - spring, Time::delta() * kSpringFramesPerSecond);
    top->setLocalPosition(Lerp(top->localPosition(), goalPositionTop(), step));
    bottom->setLocalPosition(Lerp(bottom->localPosition(), goalPositionBottom(), step));
}

void CinematicBlack::StartMove(bool in, float rate) {
    show = in;
    spring = rate;
    moving = true;
}

void CinematicBlack::Snap(bool in) {
    show = in;
    moving = false;
    top->setLocalPosition(goalPositionTop());
    bottom->setLocalPosition(goalPositionBottom());
    // Set last, so bars that leave go inactive only at the end of their slide.
    top->SetActive(in);
    bottom->SetActive(in);
}

}  // namespace Tarnwick::HUD
