#pragma once

#include "framework/ui/cursor/cursorable.h"
#include "game/minigames/logic/plate_lock/plate_controls.h"

namespace Platform {
class Camera;
}

namespace Vesk::MiniGames::DreamLock {

/// Turns the plate under a finger or the mouse. Where plates overlap, the first of the list is taken.
class RotationMouseControl : public PlateControls, public Tarnwick::HUD::ICursorable {
public:
    static void Describe(Type<RotationMouseControl>& type);

    Ref<Camera> mouseCam;

    Tarnwick::Controls::ActionCommand getCursorCommand() const override;
    const std::string& name() const override { return Component::name(); }
    int cursorPriority() const override { return 0; }

protected:
    void OnFrame() override;

private:
    void UpdateIdle(Vec3 pointer, bool held);
    void UpdateDrag(Vec3 pointer, bool held);

    bool hover = false;
};

}  // namespace Vesk::MiniGames::DreamLock
