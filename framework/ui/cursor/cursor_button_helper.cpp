/*
 * Turns pointer enter and exit events into a `hover` flag, and that flag into a cursor wish for
 * whoever asks. The mini-game variant puts its own conditions first and then defers to the base
 * class.
 */
#include "framework/ui/cursor/cursor_button_helper.h"

#include "framework/core/mini_game.h"
#include "framework/ui/play_state.h"
#include "platform/scene/type.h"

namespace Tarnwick::HUD {

PLATFORM_TYPE(CursorButtonHelper, EventTrigger);
PLATFORM_TYPE(CursorButtonHelperMinigame, CursorButtonHelper);

void CursorButtonHelper::Describe(Type<CursorButtonHelper>& type) {
    type.Field("command", &CursorButtonHelper::command)
        .Field("dontReturnCursor", &CursorButtonHelper::dontReturnCursor)
        .Operation("ClearHover", &CursorButtonHelper::ClearHover);
}

ActionCommand CursorButtonHelper::getCursorCommand() const {
    return hover && !dontReturnCursor && node().activeInHierarchy() ? command : ActionCommand::NONE;
}

bool CursorButtonHelper::Handles(UiEventKind kind) const {
    // Enter and Exit are claimed whatever the base class answers, because `hover` depends on both
    // of them.
    return kind == UiEventKind::Enter || kind == UiEventKind::Exit || EventTrigger::Handles(kind);
}

void CursorButtonHelper::OnPointerEnter(const PointerEvent& event) {
    hover = true;
    // The base class still gets the event, so its own reaction to the pointer is kept.
    EventTrigger::OnPointerEnter(event);
}

void CursorButtonHelper::OnPointerExit(const PointerEvent& event) {
    hover = false;
    EventTrigger::OnPointerExit(event);
}

void CursorButtonHelperMinigame::Describe(Type<CursorButtonHelperMinigame>& type) {
    type.Field("miniGame", &CursorButtonHelperMinigame::miniGame);
}

ActionCommand CursorButtonHelperMinigame::getCursorCommand() const {
    // Under the touch scheme there is no wish, even while the game is on.
    const bool playing = miniGame && miniGame->gameOn && Play::scheme() != InputScheme::Touch;
    return playing ? CursorButtonHelper::getCursorCommand() : ActionCommand::NONE;
}

void CursorButtonHelperMinigame::OnCreate() {
    // A mini-game set in the scene takes precedence; if none is found above either, the wish stays
    // NONE.
    if (!miniGame) miniGame = node().FindAbove<Components::MiniGame>();
}

}  // namespace Tarnwick::HUD
