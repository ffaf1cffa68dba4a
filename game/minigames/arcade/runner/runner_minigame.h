#pragma once

#include "framework/core/declarations.h"
#include "framework/core/mini_game.h"
#include "framework/ui/cursor/cursorable.h"

class MaskMark;

namespace Platform {
class Collider;
class SoundEmitter;
}  // namespace Platform

namespace Vesk::MiniGames::Runner {

class RunnerChaser;
class RunnerInput;
class RunnerMark;
class RunnerRunner;
class RunnerUI;

/// The chase: tap while a mark is in the hit zone, `winScore` times in a row. Only the last hit is remembered, so a
/// mark must have left the miss zone before the next enters the hit zone.
class RunnerMinigame : public Tarnwick::Components::MiniGame, public Tarnwick::HUD::ICursorable {
public:
    static void Describe(Type<RunnerMinigame>& type);

    Ref<RunnerInput> input;
    Ref<RunnerChaser> chaser;
    Ref<RunnerRunner> runner;
    Ref<RunnerMark> runnerMark;
    Ref<RunnerUI> runnerUI;
    /// Scrolls the marks by itself while it is active.
    Ref<Node> marks;
    std::vector<Ref<MaskMark>> maskMarks;
    /// Only their bounding boxes count.
    Ref<Collider> hitCollider;
    Ref<Collider> missCollider;
    Ref<Tarnwick::ClipRefs::FlimmerClipRef> tutorialClip;
    Ref<SoundEmitter> hitAudio;
    Ref<SoundEmitter> missAudio;
    int winScore = 6;

    int score = 0;
    double startGameTime = 0;
    bool inTutorial = false;
    bool lessonTapped = false;
    Ref<MaskMark> lastHitMark;
    Ref<MaskMark> lastMissMark;

    static std::string tutorialSequence();
    /// The first mark in that zone, or null.
    MaskMark* MarkIn(const Collider& zone) const;

    bool resetOnClose() const override { return false; }
    void StartGame() override;
    /// Starts the streak and the grace over; the controls stay as they are.
    void ResetGame() override;
    void CloseGame() override;
    void OnInfoClick() override { ShowTutorial(); }
    void ShowTutorial() {
        if (!inTutorial) Start(Tutorial());
    }
    void OnClickDown();
    void Miss();

    Tarnwick::Controls::ActionCommand getCursorCommand() const override;
    const std::string& name() const override { return Component::name(); }
    int cursorPriority() const override { return 0; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void Hit(MaskMark& mark);
    Routine LeadIn();
    Routine Tutorial();
    Routine Win();
};

}  // namespace Vesk::MiniGames::Runner
