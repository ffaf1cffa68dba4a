/*
 * Decides on each frame which mouse cursor is shown. After a scene load it gathers everything that
 * can wish for a cursor and sorts it by priority; OnFrame then asks that list, unless a drag or a
 * popup menu comes first. Other code can take the cursor over by setting the override, which stops
 * the per-frame update.
 */
#include "framework/ui/cursor/cursor_man.h"

#include <algorithm>

#include "framework/core/reference_helper.h"
#include "framework/core/settings/level_settings.h"
#include "framework/input/controls_settings.h"
#include "framework/pnc/bag/inventory_view.h"
#include "framework/ui/hud/hud.h"
#include "framework/ui/hud/hud_image_bank.h"
#include "framework/ui/play_state.h"
#include "platform/render/cursor.h"
#include "platform/scene/type.h"

namespace Tarnwick::HUD {

namespace {

// Kept with the engine rather than in a CursorMan, so the static accessors work without an
// instance.
struct CursorOverride {
    bool set = false;
};

bool DraggingItem() {
    const Hud* hud = Play::hud();
    return hud && hud->inventoryPanel && hud->inventoryPanel->isDragging();
}

}  // namespace

PLATFORM_TYPE(CursorMan, Component);

void CursorMan::Describe(Type<CursorMan>& type) {
    type.Operation("SetCursor", &CursorMan::SetCursor).Operation("ShowSystemCursor", &CursorMan::ShowSystemCursor);
}

bool CursorMan::overrideCursorUpdate() {
    return Engine::Get<CursorOverride>().set;
}

void CursorMan::setOverrideCursorUpdate(bool value) {
    Engine::Get<CursorOverride>().set = value;
}

void CursorMan::SetCursor(ActionCommand command) {
    const bool visible = ControlsSettings::isTouchMouse() && command != ActionCommand::HIDDEN;
    Cursor::setVisible(visible);
    if (!visible) return;
    const HudImageBank* bank = HudImageBank::current();
    const CursorEntry* entry = bank ? bank->GetCursor(command) : nullptr;
    // With no bank, or no entry for the command, the image is null, the same as ShowSystemCursor
    // sets.
    Cursor::SetImage(entry ? entry->cursor : nullptr);
}

void CursorMan::ShowSystemCursor() {
    Cursor::setVisible(true);
    Cursor::SetImage(nullptr);
}

void CursorMan::OnEnable() {
    Scenes::onLoaded().AddOnce(this, &CursorMan::OnSceneLoaded);
    // The event tells only of scenes loaded from now on, so those already there are searched at
    // once.
    Start(LoadCursorablesDo());
}

void CursorMan::OnDisable() {
    Scenes::onLoaded().RemoveAll(this);
    cursorables.clear();
}

void CursorMan::OnFrame() {
    if (overrideCursorUpdate() || !Settings::LevelSettings::instance()) return;
    if (!ControlsSettings::isMouse()) {
        Cursor::setVisible(false);
        return;
    }
    // Until the first search is done the cursor is left as it is, since an unfilled list would
    // look like nobody wishing.
    if (!collected) return;

    // The order is the precedence: a dragged item hides the cursor even over a popup, and a popup
    // silences the wishes of things behind it.
    if (DraggingItem()) {
        SetCursor(ActionCommand::HIDDEN);
    } else if (Play::OnLayer(InputLayer::MenuPopup)) {
        SetCursor(ActionCommand::NONE);
    } else if (const ActionCommand wish = strongestWish(); wish != ActionCommand::NONE) {
        SetCursor(wish);
    } else {
        ShowSystemCursor();
    }
}

void CursorMan::OnSceneLoaded(Scene& /*scene*/) {
    Start(LoadCursorablesDo());
}

Routine CursorMan::LoadCursorablesDo() {
    co_await Until(&Components::ReferenceHelper::isInitialized);
    // The bag makes its icons on its first frame.
    co_await NextFrame();
    co_await NextFrame();
    // Inactive objects are included because they may be activated later without a new search.
    auto found = Scenes::FindAll<ICursorable>(Search::IncludeInactive);
    // Highest priority first, and stable, so equals keep the order in which they were found:
    // priorities 0, 5, 0 become 5, 0, 0.
    std::ranges::stable_sort(found, std::greater{}, &ICursorable::cursorPriority);
    cursorables.assign(found.begin(), found.end());
    collected = true;
}

// Relies on the sorted list: the first wish other than NONE is the strongest, and the search ends
// there. Null entries are passed over.
ActionCommand CursorMan::strongestWish() const {
    for (const ICursorable* cursorable : cursorables) {
        const ActionCommand wish = cursorable ? cursorable->getCursorCommand() : ActionCommand::NONE;
        if (wish != ActionCommand::NONE) return wish;
    }
    return ActionCommand::NONE;
}

}  // namespace Tarnwick::HUD
