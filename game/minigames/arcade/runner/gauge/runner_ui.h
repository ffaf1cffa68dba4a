#pragma once

#include <limits>

#include "framework/core/declarations.h"
#include "platform/math/curve.h"

namespace Platform {
class CanvasGroup;
class Image;
class SoundEmitter;
}  // namespace Platform

namespace Vesk::MiniGames::Runner {

class MaskGoal;
class RunnerCollectEffect;

/// The score gauge. Its node must start active, and deactivates itself whenever it has faded out.
class RunnerUI : public Component {
public:
    static void Describe(Type<RunnerUI>& type);

    Ref<Label> scoreText;
    Ref<Image> maskFill;
    Ref<CanvasGroup> canvasGroup;
    Ref<SoundEmitter> collectAudio;
    Ref<RunnerCollectEffect> collect;  ///< the template
    Ref<Node> startCollectPosition;
    Ref<MaskGoal> maskGoal;
    float fadeSpringinsess = 20;
    float scaleDuration = 1;
    Curve uiScaleCurve = Curve::Constant(1);  ///< of the pop-in

    float goalAlpha = 0;
    float goalFill = 0;

    void Show(bool immediate);
    void Hide(bool immediate);
    /// Masks that are still in the air no longer change the score.
    void UpdateScore(int score, int maxScore);
    /// Sends a mask flying, and shows the score when it lands.
    void Collect(int score, int max);
    /// A miss has cost the masks caught so far: the gauge shakes and they fall out of it, one for each.
    void Lose(int lost);

protected:
    void OnFrame() override;

private:
    static constexpr double kNever = std::numeric_limits<double>::max();

    void ShowScore(int score, int maxScore);
    Routine Fall(Ref<Node> mask, Vec2 drift);

    double startInTime = kNever;
    int streak = 0;
};

}  // namespace Vesk::MiniGames::Runner
