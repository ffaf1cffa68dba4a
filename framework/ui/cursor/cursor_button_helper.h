#pragma once

#include "framework/ui/cursor/cursorable.h"
#include "platform/ui/events/event_trigger.h"

namespace Tarnwick::HUD {

/// Knows whether the pointer is over its node, and wishes for a cursor while it is.
class CursorButtonHelper : public EventTrigger, public ICursorable {
public:
    static void Describe(Type<CursorButtonHelper>& type);

    ActionCommand command = ActionCommand::USE;
    bool dontReturnCursor = false;
    bool hover = false;

    void ClearHover() { hover = false; }

    ActionCommand getCursorCommand() const override;
    const std::string& name() const override { return Component::name(); }
    int cursorPriority() const override { return 0; }
    bool Handles(UiEventKind kind) const override;

protected:
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnDisable() override { ClearHover(); }
};

/// A `CursorButtonHelper` that has a wish only while its mini-game runs.
class CursorButtonHelperMinigame : public CursorButtonHelper {
public:
    static void Describe(Type<CursorButtonHelperMinigame>& type);

    Ref<Components::MiniGame> miniGame;  ///< Unset: the one above.

    ActionCommand getCursorCommand() const override;

protected:
    void OnCreate() override;
};

}  // namespace Tarnwick::HUD
