/*
 * Drives the score gauge: its fade, its pop-in, its fill, and the masks that fly in or fall out.
 * Show, Hide and ShowScore mostly set goals, and OnFrame eases the visible values towards them.
 * Collect sends off a copy of the template and shows the new score when that copy lands, while
 * UpdateScore takes effect at once and outdates the copies still in flight. Lose only plays the
 * loss and leaves the score alone.
 */
#include "game/minigames/arcade/runner/gauge/runner_ui.h"

#include "framework/core/utils/duration.h"
#include "framework/presentation/effects/refusal.h"
#include "game/minigames/arcade/runner/gauge/mask_effects.h"
#include "game/minigames/arcade/runner/gauge/runner_mask_bullet.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Vesk::MiniGames::Runner {

namespace {
// Seconds by which an immediate Show puts off the scale curve.
constexpr double kPopInDelay = 10;
/// The fade has arrived when it is this near.
constexpr float kUnseenAlpha = 0.001f;
/// A lost mask falls so far below the gauge in that time, turning as it goes.
constexpr float kFallSeconds = 1.1f;
constexpr float kFallHop = 140;  // up, at first
constexpr float kFallDepth = 480;
constexpr float kFallTurn = 200;  // degrees
constexpr float kFallSpread = 80;
}  // namespace

PLATFORM_TYPE(RunnerUI, Component);

void RunnerUI::Describe(Type<RunnerUI>& type) {
    type.Field("scoreText", &RunnerUI::scoreText)
        .Field("maskFill", &RunnerUI::maskFill)
        .Field("canvasGroup", &RunnerUI::canvasGroup)
        .Field("collectAudio", &RunnerUI::collectAudio)
        .Field("collect", &RunnerUI::collect)
        .Field("startCollectPosition", &RunnerUI::startCollectPosition)
        .Field("maskGoal", &RunnerUI::maskGoal)
        .Field("fadeSpringinsess", &RunnerUI::fadeSpringinsess)
        .Field("scaleDuration", &RunnerUI::scaleDuration)
        .Field("uiScaleCurve", &RunnerUI::uiScaleCurve);
}

void RunnerUI::OnFrame() {
    const float step = Time::delta() * fadeSpringinsess;
    maskFill->fill = Lerp(maskFill->fill, goalFill, step);
    // A Lerp by a fraction of the gap need not reach its goal exactly, so a gap within
    // kUnseenAlpha counts as arrived. With a goal of 0 the node then goes inactive until the next
    // Show.
    if (std::abs(canvasGroup->alpha - goalAlpha) > kUnseenAlpha) {
        canvasGroup->alpha = Lerp(canvasGroup->alpha, goalAlpha, step);
    } else if (goalAlpha == 0) {
        node().SetActive(false);
    }
    if (Time::now() >= startInTime) {
        node().setLocalScale(
            Vec3(uiScaleCurve.Evaluate(static_cast<float>(Time::now() - startInTime) / scaleDuration)));
    }
}

void RunnerUI::Show(bool immediate) {
    goalAlpha = 1;
    node().SetActive(true);
    if (immediate) canvasGroup->alpha = 1;
    startInTime = Time::now() + (immediate ? kPopInDelay : 0);
}

void RunnerUI::Hide(bool immediate) {
    goalAlpha = 0;
    // Keeps OnFrame from scaling the gauge while it fades out.
    startInTime = kNever;
    if (!immediate) return;
    node().SetActive(false);
    canvasGroup->alpha = 0;
}

void RunnerUI::UpdateScore(int score, int maxScore) {
    // Copies in flight remember the old number, so their landing no longer passes the test in
    // Collect.
    ++streak;
    ShowScore(score, maxScore);
}

void RunnerUI::ShowScore(int score, int maxScore) {
    scoreText->text = fmt::format("{}/{}", score, maxScore);
    // Cast before dividing, as integers would give 0 for 2 of 6 instead of a third.
    goalFill = static_cast<float>(score) / static_cast<float>(maxScore);
}

void RunnerUI::Lose(int lost) {
    Tarnwick::AnimationEffects::ShakeNo(node());
    Node& emblem = maskGoal->node();
    for (int i = 0; i < lost; ++i) {
        Node& mask = emblem.Clone(emblem.parent());
        mask.setLocalPosition(emblem.localPosition());
        // Centres the fan on the emblem: for three lost masks side is -1, 0 and 1, which gives
        // drifts of -80, 0 and 80. Odd ones hop with 180 instead of 140, so that neighbours part.
        const float side = static_cast<float>(i) - static_cast<float>(lost - 1) / 2;
        Start(Fall(Ref(&mask), {side * kFallSpread, kFallHop + static_cast<float>(i % 2) * 40}));
    }
}

Routine RunnerUI::Fall(Ref<Node> mask, Vec2 drift) {
    const Vec3 from = mask->localPosition();
    Image* picture = mask->Get<Image>();
    for (const Tarnwick::Utils::Duration fall(kFallSeconds); !fall.over();) {
        // The mask may have been destroyed while this waited for the frame, and picture belongs to
        // it, so neither is touched before this test.
        if (!mask) co_return;
        const float t = fall.f();
        // The hop is linear and the drop quadratic, so the mask rises first and then falls: with a
        // drift.y of 140 it ends 340 below its start at t = 1.
        mask->setLocalPosition(from + Vec3(drift.x * t, drift.y * t - kFallDepth * t * t, 0));
        mask->setLocalEulerAngles({0, 0, (drift.x < 0 ? 1 : -1) * kFallTurn * t});
        if (picture) picture->color.a = 1 - t * t;
        co_await NextFrame();
    }
    if (mask) mask->Destroy();
}

void RunnerUI::Collect(int score, int max) {
    Node& copy = collect->node().Clone(collect->node().parent());
    copy.SetActive(true);
    RunnerMaskBullet& bullet = *copy.Get<RunnerCollectEffect>()->bullet;
    bullet.onSpent.Add(&copy, [&copy] { copy.Destroy(); });
    // The gauge may be gone by the landing, hence the Ref. A mask caught in streak 3 that lands
    // after a miss has made it 4 still pulses the goal and sounds, but leaves the score as it is.
    bullet.Go(startCollectPosition->position(), [self = Ref(this), caughtIn = streak, score, max] {
        if (!self) return;
        self->maskGoal->Go();
        if (caughtIn == self->streak) self->ShowScore(score, max);
        if (self->collectAudio) self->collectAudio->Play();
    });
}

}  // namespace Vesk::MiniGames::Runner
