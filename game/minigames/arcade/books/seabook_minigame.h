#pragma once

#include "game/minigames/arcade/books/flip_book.h"
#include "platform/time/time.h"

namespace Vesk::MiniGames::Seabook {

class BlackLightMover;

/// The sea book. It turns by buttons, shoulder buttons or stick; once the firefly has come, pointer and stick lead its
/// light over the pages.
class SeabookMinigame : public FlipBook {
public:
    static void Describe(Type<SeabookMinigame>& type);

    Ref<Tarnwick::Timeline::TimelineController> seaBookTimelineController;
    Ref<Camera> seaBookCamera;
    Ref<Tarnwick::Buttons::ButtonRaycast> xButton;
    /// May be absent.
    Ref<BlackLightMover> blackLightMover;
    Ref<Tarnwick::PnC::GameEvents::GameEvent> fireflyOn;
    float gamepadSpeed = 100;  // units in a frame, at full stick

    bool resetOnClose() const override { return false; }
    void StartGame() override;
    void ResetGame() override;
    void CloseGame() override;
    void OnBackClick() override;
    Tarnwick::Controls::ActionCommand getCursorCommand() const override;

protected:
    void OnFrame() override;
    Tarnwick::Timeline::TimelineController& pagesTimeline() const override;
    Camera& bookCamera() const override;
    void FlipPage(int previous, int current) override;

private:
    bool hasLight() const;
    void ReadyLight();
    void UpdateIdle();
    void UpdateDrag();
    void OnActionCommand(Tarnwick::Controls::InputLayer layer, Tarnwick::Controls::ActionCommand command);
    void OnMovement(Tarnwick::Controls::InputLayer layer, Vec2 stick);
    void FlipByStick(float x);

    bool closing = false;
    bool canFlip = false;  // the stick has been centred since it last turned a page
    Time::Moment lastFlip = Time::Moment::Now();
};

}  // namespace Vesk::MiniGames::Seabook
