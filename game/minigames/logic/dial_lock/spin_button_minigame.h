#pragma once

#include <span>
#include <vector>

#include "framework/core/mini_game.h"

namespace Platform {
class SoundEmitter;
class SpriteRenderer;
}  // namespace Platform

namespace Vesk::MiniGames::DreamLock {
class Plate;
}

namespace Vesk::MiniGames::SpinButton {

class ButtonSnapperTicks;

/// Adds a step to an attempt, and tells whether that completes the answer. A wrong step begins a new attempt by itself;
/// no right beginning is looked for among the steps before it.
bool EnterStep(std::vector<int>& attempt, int step, std::span<const int> answer);

/// A lock that opens to one sequence of left and right steps of its dial. The scene binds the steps to buttons.
class SpinButtonMinigame : public Tarnwick::Components::MiniGame {
public:
    static constexpr int kOpened = 0;
    static constexpr int kLeft = 1;

    static void Describe(Type<SpinButtonMinigame>& type);

    Ref<ButtonSnapperTicks> buttonSnapper;
    Ref<SpriteRenderer> glowRing;
    Ref<SpriteRenderer> glowCenter;
    Ref<DreamLock::Plate> plate;
    Ref<SoundEmitter> winAudio;
    std::vector<int> sequence;  ///< -1 for left, 1 for right

    std::vector<int> enteredSequence;

    bool resetOnClose() const override { return false; }

    void StartGame() override;
    /// A fresh attempt. An opening already under way still ends the game.
    void ResetGame() override;
    void OnBackClick() override;
    void GameOver() { End(kOpened); }
    Routine GlowOff();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick(DreamLock::Plate&, int value);
    Routine ReturnDial();
    Routine Open();
    void End(int outcome);
};

}  // namespace Vesk::MiniGames::SpinButton
