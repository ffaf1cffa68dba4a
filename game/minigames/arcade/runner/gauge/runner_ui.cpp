#include "game/minigames/arcade/runner/gauge/runner_ui.h"

#include "game/minigames/arcade/runner/gauge/mask_effects.h"
#include "game/minigames/arcade/runner/gauge/runner_mask_bullet.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Vesk::MiniGames::Runner {

namespace {
constexpr double kPopInDelay = 10;
/// The fade has arrived when it is this near.
constexpr float kUnseenAlpha = 0.001f;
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
    startInTime = kNever;
    if (!immediate) return;
    node().SetActive(false);
    canvasGroup->alpha = 0;
}

void RunnerUI::UpdateScore(int score, int maxScore) {
    ++streak;
    ShowScore(score, maxScore);
}

void RunnerUI::ShowScore(int score, int maxScore) {
    scoreText->text = fmt::format("{}/{}", score, maxScore);
    goalFill = static_cast<float>(score) / static_cast<float>(maxScore);
}

void RunnerUI::Collect(int score, int max) {
    Node& copy = collect->node().Clone(collect->node().parent());
    copy.SetActive(true);
    RunnerMaskBullet& bullet = *copy.Get<RunnerCollectEffect>()->bullet;
    bullet.onSpent.Add(&copy, [&copy] { copy.Destroy(); });
    bullet.Go(startCollectPosition->position(), [self = Ref(this), caughtIn = streak, score, max] {
        if (!self) return;
        self->maskGoal->Go();
        if (caughtIn == self->streak) self->ShowScore(score, max);
        if (self->collectAudio) self->collectAudio->Play();
    });
}

}  // namespace Vesk::MiniGames::Runner
