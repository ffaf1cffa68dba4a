#pragma once

#include "framework/core/mini_game.h"
#include "framework/input/action_command.h"
#include "framework/ui/cursor/cursorable.h"
#include "platform/math/geometry.h"

namespace Tarnwick::Buttons {
class ButtonRaycast;
}

namespace Vesk::MiniGames {

/// A close-up book to leaf through; nothing is won, and leaving reports 0. Its timeline has a marker for each page
/// ("3") and for each turn between neighbours ("3_4", "4_3"). It reopens where it was left.
class FlipBook : public Tarnwick::Components::MiniGame, public Tarnwick::HUD::ICursorable {
public:
    enum class State { Off, Idle, Drag };

    static void Describe(Type<FlipBook>& type);

    Ref<Tarnwick::Buttons::ButtonRaycast> leftButton;
    Ref<Tarnwick::Buttons::ButtonRaycast> rightButton;
    Ref<Tarnwick::Buttons::ButtonRaycast> bookArea;
    int lastPage = 6;

    int currentPage = 1;
    int previousPage = 1;
    State state = State::Off;
    bool hover = false;  ///< The pointer is over something to click.

    void StartGame() override;
    void ResetGame() override;
    void CloseGame() override;
    void OnBackClick() override;

    virtual void FlipLeft();
    virtual void FlipRight();

    const std::string& name() const override { return Component::name(); }
    int cursorPriority() const override { return 0; }

protected:
    void OnCreate() override;

    virtual Tarnwick::Timeline::TimelineController& pagesTimeline() const = 0;
    virtual Camera& bookCamera() const = 0;
    virtual void FlipPage(int previous, int current);

    /// The game's input layer is the current one.
    bool activeControls() const;
    Ray PointerRay() const;
    bool PointsAt(const Tarnwick::Buttons::ButtonRaycast& button) const;

    float distance = 0;  ///< From the camera to the pages.

private:
    void TurnBy(int pages);
};

}  // namespace Vesk::MiniGames
