#pragma once

#include <vector>

#include "framework/ui/cursor/cursorable.h"

namespace Tarnwick::HUD {

/// Shows the mouse cursor that a level's cursorables wish for, and hides it when no mouse is in use.
class CursorMan : public Component {
public:
    static void Describe(Type<CursorMan>& type);

    /// While set, the manager leaves the cursor to a mini-game.
    static bool overrideCursorUpdate();
    static void setOverrideCursorUpdate(bool value);

    void SetCursor(ActionCommand command);
    void ShowSystemCursor();
    bool AnyActiveHotspots() const { return !cursorables.empty(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void OnSceneLoaded(Scene& scene);
    Routine LoadCursorablesDo();
    ActionCommand strongestWish() const;

    std::vector<Ref<ICursorable>> cursorables;  ///< Highest priority first.
    bool collected = false;
};

}  // namespace Tarnwick::HUD
