#pragma once

#include <optional>

#include "framework/core/declarations.h"
#include "framework/core/mini_game.h"
#include "platform/time/time.h"

namespace Vesk::MiniGames::ThrowBall {

/// A swipe throws a ball, and its speed picks the interaction that shows where it goes. It reports no outcome.
///
/// Distances and speeds are in reference pixels (`Input`), so that a swipe throws the same at every window size.
class ThrowBall : public Tarnwick::Components::MiniGame {
public:
    static void Describe(Type<ThrowBall>& type);

    /// Slowest first.
    std::vector<Ref<Tarnwick::PnC::Interactions::Interaction>> interactions;
    float minTime = 0.1f;  ///< seconds
    float maxTime = 0.5f;
    float minVelocity = 0;  ///< reference pixels a second
    float maxVelocity = 0;
    float minDistance = 0.3f;  ///< reference pixels
    /// Kept hidden.
    Ref<Tarnwick::ClipRefs::ClipRef> tutorialClip;

    bool inThrow = false;

    /// The interaction for a swipe of so many reference pixels and seconds; none when that is no throw.
    std::optional<int> IndexFor(float distance, float duration) const;

    /// A pad cannot swipe, so a press throws as the middle one of the interactions does; only while the game is on,
    /// since a pad's button reaches the scene during every other game too.
    void PadThrow();

    void StartGame() override;
    void CloseGame() override;
    void ResetGame() override;

protected:
    void OnFrame() override;

private:
    void Release();

    Vec2 startScreenPos;
    Time::Moment startThrow;
};

}  // namespace Vesk::MiniGames::ThrowBall
