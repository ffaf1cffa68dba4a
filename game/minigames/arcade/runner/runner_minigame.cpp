/*
 * Runs the chase from the lesson to the win. StartGame resets the score and starts LeadIn, which
 * holds the marks back until Tutorial is over. From then on taps are judged against the hit zone
 * in OnClickDown, and marks that slip by against the miss zone in OnFrame. Both lead to Hit or
 * Miss, which keep the score and pass it to the figures and the gauge, and the last hit starts
 * Win.
 */
#include "game/minigames/arcade/runner/runner_minigame.h"

#include "framework/input/controls_settings.h"
#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "game/minigames/arcade/runner/gauge/runner_ui.h"
#include "game/minigames/arcade/runner/mask_mark.h"
#include "game/minigames/arcade/runner/runner_characters.h"
#include "game/minigames/arcade/runner/runner_input.h"
#include "game/minigames/arcade/runner/runner_mark.h"
#include "platform/audio/sound_emitter.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Runner {

using Tarnwick::Controls::ActionCommand;

namespace {
// Shorter than the grace, so marks start to scroll about half a second before misses count.
constexpr double kLeadInSeconds = 2;
/// No mark counts as missed this soon after a start.
constexpr double kGraceSeconds = 2.5;
constexpr double kWinSeconds = 2;
}  // namespace

PLATFORM_TYPE(RunnerMinigame, Tarnwick::Components::MiniGame);

void RunnerMinigame::Describe(Type<RunnerMinigame>& type) {
    type.Field("input", &RunnerMinigame::input)
        .Field("chaser", &RunnerMinigame::chaser)
        .Field("runner", &RunnerMinigame::runner)
        .Field("runnerMark", &RunnerMinigame::runnerMark)
        .Field("runnerUI", &RunnerMinigame::runnerUI)
        .Field("marks", &RunnerMinigame::marks)
        .Field("maskMarks", &RunnerMinigame::maskMarks)
        .Field("hitCollider", &RunnerMinigame::hitCollider)
        .Field("missCollider", &RunnerMinigame::missCollider)
        .Field("tutorialClip", &RunnerMinigame::tutorialClip)
        .Field("hitAudio", &RunnerMinigame::hitAudio)
        .Field("missAudio", &RunnerMinigame::missAudio)
        .Field("winScore", &RunnerMinigame::winScore)
        .Operation("ShowTutorial", &RunnerMinigame::ShowTutorial);
}

std::string RunnerMinigame::tutorialSequence() {
    return Tarnwick::Controls::ControlsSettings::isGamePadKeyboard() ? "tutrial_popup_gamepad" : "tutrial_popup_touch";
}

ActionCommand RunnerMinigame::getCursorCommand() const {
    return gameOn ? ActionCommand::USE : ActionCommand::NONE;
}

void RunnerMinigame::OnCreate() {
    runnerMark->Hide();
}

void RunnerMinigame::OnEnable() {
    input->onClickDown.AddOnce(this, &RunnerMinigame::OnClickDown);
}

void RunnerMinigame::OnDisable() {
    // The input may be destroyed before this component is disabled.
    if (input) input->onClickDown.Remove(this, &RunnerMinigame::OnClickDown);
}

void RunnerMinigame::StartGame() {
    MiniGame::StartGame();
    runnerUI->Show(false);
    ResetGame();
    Start(LeadIn());
    ShowTutorial();
}

void RunnerMinigame::ResetGame() {
    lastHitMark = nullptr;
    lastMissMark = nullptr;
    score = 0;
    // Also starts a new streak in the gauge, so masks still in flight from the last round can't
    // overwrite the zero.
    runnerUI->UpdateScore(0, winScore);
    startGameTime = Time::now();
}

void RunnerMinigame::CloseGame() {
    runnerMark->Hide();
    runnerUI->Hide(false);
    MiniGame::CloseGame();
}

Routine RunnerMinigame::LeadIn() {
    // StartGame opens the lesson only after starting this routine. Without the wait, inTutorial
    // could be tested while still false and the marks would come during the lesson.
    co_await NextFrame();
    runnerMark->Show();
    co_await While([this] { return inTutorial; });  // no mask comes while the lesson is read
    co_await Seconds(kLeadInSeconds);
    if (marks) marks->SetActive(true);
}

Routine RunnerMinigame::Tutorial() {
    runnerUI->Hide(false);
    inTutorial = true;
    co_await NextFrame();
    tutorialClip->ResetFlimmerLocalPosition();
    tutorialClip->node().SetActive(true);
    // The lesson shows the catch again and again until the child taps or presses, and that tap catches nothing.
    for (lessonTapped = false; !lessonTapped;) {
        // The sequence is asked for anew in each round, so a switch between touch and gamepad
        // shows from the next round on.
        tutorialClip->SetSequence(tutorialSequence());
        co_await While([this] { return tutorialClip->isPlaying() && !lessonTapped; });
    }
    tutorialClip->node().SetActive(false);
    inTutorial = false;
    // The grace counts from the end of the lesson, however long that took.
    startGameTime = Time::now();
    runnerUI->Show(false);
}

MaskMark* RunnerMinigame::MarkIn(const Collider& zone) const {
    const Bounds box = zone.bounds();
    for (MaskMark* mark : maskMarks) {
        // A mark counts by its node's position, a single point, and not by its size.
        if (box.Contains(mark->node().position())) return mark;
    }
    return nullptr;
}

void RunnerMinigame::OnClickDown() {
    // The tap that ends the lesson also returns on the next line, so it can't count as a miss.
    if (inTutorial) lessonTapped = true;
    if (inTutorial || !input->isControlsActive()) return;
    MaskMark* mark = MarkIn(*hitCollider);
    if (!mark) return Miss();
    // A second tap on the mark just caught is neither a hit nor a miss.
    if (mark != lastHitMark.get()) Hit(*mark);
}

void RunnerMinigame::Hit(MaskMark& mark) {
    // Keeps OnFrame from counting this mark as missed when it reaches the miss zone.
    lastHitMark = &mark;
    ++score;
    chaser->Hit();
    runner->Hit();
    if (hitAudio) hitAudio->Play();
    if (score == winScore) {
        // Stops further taps and miss checks, so the full score can't be lost before Win is
        // through.
        input->setIsControlsActive(false);
        Start(Win());
    }
    runnerUI->Collect(score, winScore);
}

void RunnerMinigame::OnFrame() {
    if (!gameOn || inTutorial || score >= winScore || !input->isControlsActive()) return;
    if (Time::now() - startGameTime < kGraceSeconds) return;

    MaskMark* mark = MarkIn(*missCollider);
    if (!mark) {
        // An empty zone forgets the mark, so the same one can be missed again on a later pass.
        lastMissMark = nullptr;
    } else if (mark != lastMissMark.get() && mark != lastHitMark.get()) {
        // A mark stays in the zone for many frames but costs only one miss, as lastMissMark
        // remembers it. Forgetting the last hit lets that mark be caught again when it comes
        // round.
        Miss();
        lastMissMark = mark;
        lastHitMark = nullptr;
    }
}

void RunnerMinigame::Miss() {
    if (inTutorial) return;
    runnerMark->Miss();
    runner->Miss();
    chaser->Miss();
    runnerUI->UpdateScore(0, winScore);
    // Needs the old score, which is therefore cleared afterwards: a miss at 4 drops four masks.
    // UpdateScore has already set the gauge to zero by then.
    if (score > 0) runnerUI->Lose(score);
    score = 0;
    if (missAudio) missAudio->Play();
}

Routine RunnerMinigame::Win() {
    // Leaves the last mask time to land before the gauge fades; its flight takes 0.8 seconds by
    // default.
    co_await Seconds(kWinSeconds);
    runnerUI->Hide(false);
    runnerMark->Hide();
    onGameOver(0);
    if (marks) marks->SetActive(false);
}

}  // namespace Vesk::MiniGames::Runner
