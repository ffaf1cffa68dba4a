#pragma once

#include "framework/core/mini_game.h"
#include "framework/ui/cursor/cursorable.h"
#include "game/minigames/assembly/robot/forward.h"

namespace Vesk::MiniGames::Ikea {

/// The robot's instruction book: a small game on top of the puzzle, which reopens where it was closed. Its clip has a
/// sequence for each page ("2") and each turn ("2_to_3").
class IkeaBookController : public Tarnwick::Components::MiniGame, public Tarnwick::HUD::ICursorable {
public:
    static void Describe(Type<IkeaBookController>& type);

    Ref<Tarnwick::Cam::PopupCam> popupCam;
    Ref<Tarnwick::Buttons::ButtonRaycast> leftButton;
    Ref<Tarnwick::Buttons::ButtonRaycast> rightButton;
    Ref<Tarnwick::Buttons::ButtonRaycast> xButton;
    int firstPage = 0;
    int lastPage = 6;
    Ref<ClipRef> clipRef;
    Ref<Node> backdrop;
    Ref<SoundEmitter> flipPageAudio;

    int currentPage = 0;
    int previousPage = 0;
    /// How far along the pointer's ray the buttons are tested.
    float distance = 0;
    /// It has been opened at least once.
    bool opened = false;
    /// The stick has been back at rest since it last turned a page.
    bool canFlip = false;
    Time::Moment lastFlip;
    bool isFlipping = false;
    bool hover = false;

    bool activeControls() const;

    void StartGame() override;
    void CloseGame() override;
    void CloseBook();
    void GameOver();
    void GotoPage(int page);
    void FlipLeft();
    void FlipRight();
    void FlipPage(int previous, int current);

    Controls::ActionCommand getCursorCommand() const override;
    int cursorPriority() const override { return 1; }
    const std::string& name() const override { return Component::name(); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void TurnTo(int page);
    Routine Flip(int previous, int current);
    bool HearsPad(Controls::InputLayer layer) const;
    void OnCommand(Controls::InputLayer layer, Controls::ActionCommand command);
    void OnStick(Controls::InputLayer layer, Vec2 stick);
    /// Notes a hover, and tells whether the button was pressed in this frame.
    bool Pressed(Tarnwick::Buttons::ButtonRaycast* button);
};

}  // namespace Vesk::MiniGames::Ikea
