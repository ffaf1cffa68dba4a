#pragma once

#include "framework/ui/cursor/cursorable.h"
#include "game/minigames/logic/plate_lock/plate_controls.h"

namespace Platform {
class Camera;
}

namespace Vesk::MiniGames::DreamLock {

/// Turns the plate under a finger or the mouse. Where plates overlap, the first of the list is taken. A tap that does
/// not drag turns the plate one snap point on, the way the clock's hands go, and takes along what it drives.
class RotationMouseControl : public PlateControls, public Tarnwick::HUD::ICursorable {
public:
    static void Describe(Type<RotationMouseControl>& type);

    Ref<Camera> mouseCam;

    Tarnwick::Controls::ActionCommand getCursorCommand() const override;
    const std::string& name() const override { return Component::name(); }
    int cursorPriority() const override { return 0; }
    /// A press held from before must end first; one that begins as the controls come on, such as the tap that takes
    /// the game from the pad to the finger, takes the plate under it.
    void EnableControls() override;

protected:
    void OnFrame() override;
    /// A step cut short by closing the lock leaves the plate to snap where it stands.
    void OnDisable() override;

private:
    Plate* PlateAt(Vec3 pointer) const;
    void UpdateIdle(Vec3 pointer, bool held);
    void UpdateDrag(Vec3 pointer, bool held);
    /// A tap made while a step turns is kept for the step after it.
    void NoteATapWhileStepping(Vec3 pointer, bool held);
    Routine TurnAStep(Ref<Plate> plate);

    bool hover = false;
    bool stepping = false;
    bool moved = false;   ///< since the press, farther than a tap goes
    Ref<Plate> tapping;   ///< pressed while a step turns
    Ref<Plate> nextStep;  ///< tapped while a step turns
    Vec3 pressedAt{0};
    double pressTime = 0;
};

}  // namespace Vesk::MiniGames::DreamLock
