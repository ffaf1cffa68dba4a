#pragma once

#include "framework/core/mini_game.h"
#include "framework/input/action_command.h"
#include "platform/time/time.h"

namespace Platform {
class SoundEmitter;
}

namespace Vesk::MiniGames::TickleMeter {

/// A value that drains and that each tap pushes up. Keeping it within a band for long enough wins.
class TickleMeter : public Tarnwick::Components::MiniGame {
public:
    /// The outcome of success, which for most games is 0.
    static constexpr int kSuccess = 1;

    static void Describe(Type<TickleMeter>& type);

    float downPS = 0;        ///< The drain in a second.
    float tapValue = 0;      ///< What a tap adds on a phone.
    float tapValuePC = 0;    ///< What it adds elsewhere.
    float desiredValue = 0;  ///< The middle of the band.
    float range = 10;        ///< Half its width.
    float timeNeeded = 3;    // seconds, on the wall clock
    float maxValue = 1;
    Ref<SoundEmitter> pullAudio;

    float value = 0;
    bool gameActive = false;

    bool isGood() const { return desiredValue - range <= value && value <= desiredValue + range; }
    float timeInGoodPosition() const { return static_cast<float>(Time::SecondsSince(noGoodTime)); }
    /// The share of `timeNeeded` that has been held.
    float timeF() const { return InverseLerp(0, timeNeeded, timeInGoodPosition()); }

    void StartGame() override;
    void ResetGame() override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnStopping() override { gameActive = false; }

private:
    void OnActionEvent(Tarnwick::Controls::InputLayer layer, Tarnwick::Controls::ActionCommand command);
    void Tickle();

    bool gamepadClick = false;
    Time::Moment noGoodTime;  // when the value was last outside the band
    Time::Moment startGameTime;
};

}  // namespace Vesk::MiniGames::TickleMeter
