/*
 * Picks the first hint that applies and links it to the HUD's hint button and popup. The current
 * hint is not stored: each query walks the list again, and just the button's flag is cached, by
 * Refresh. A click on the HUD reaches the view through ClickHint, and a skip in the view comes
 * back through onSkip to OnSkip.
 */
#include "framework/ui/hints/hint_manager.h"

#include <algorithm>

#include "framework/core/mini_game.h"
#include "framework/core/reference_helper.h"
#include "framework/pnc/interactions/interaction.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/ui/hints/hint_view.h"
#include "framework/ui/hud/hud.h"
#include "framework/ui/play_state.h"
#include "platform/scene/type.h"

namespace Tarnwick::Hints {

using Components::ReferenceHelper;
using PnC::States::TimelineState;

PLATFORM_TYPE(HintManager, Component);

void HintManager::Describe(Type<HintManager>& type) {
    type.Field("hints", &HintManager::hints)
        .ShortForm("hints")
        .Operation("ClickHint", [](HintManager& manager) { manager.ClickHint(); })
        .Operation("OnSkip", &HintManager::OnSkip);
}

const Hint* HintManager::GetHint() const {
    const TimelineState* state = ReferenceHelper::S() ? ReferenceHelper::S()->activeState() : nullptr;
    // A state that blocks all interactions silences the hints too, unless it explicitly keeps them
    // on.
    if (!state || (state->blockAllInteractions && !state->enableHintsWhileBlocking)) return nullptr;
    // If the second and fourth hints apply, the second wins. The result points into the vector, so
    // it must not be held across a change to it.
    const auto found = std::ranges::find_if(hints, &Hint::applies);
    return found == hints.end() ? nullptr : &*found;
}

bool HintManager::hasSkipMinigame() const {
    const Hint* hint = GetHint();
    return hint && hint->canSkipMinigame();
}

HintView* HintManager::hintView() const {
    return Play::hud() ? Play::hud()->hintView.get() : nullptr;
}

void HintManager::ClickHint(bool onlyShow) {
    HintView* view = hintView();
    if (!view || (onlyShow && view->showing())) return;
    if (!view->showing()) {
        const Hint* hint = GetHint();
        if (!hint) {
            Log::Info("No Hint");
            return;
        }
        // Needed at each opening, even for the same hint, because closing the popup switches its
        // skip area off.
        view->LoadHint(*hint);
    }
    view->onSkip = [self = Ref<HintManager>(this)] { self->OnSkip(); };
    view->FlipShow();
}

void HintManager::OnSkip() {
    // Looked up at the moment of the skip, not taken from what the popup loaded. A hint with both
    // kinds of skip runs the mini-game's first.
    const Hint* hint = GetHint();
    if (!hint) return;
    if (hint->canSkipMinigame()) hint->skipMinigame->Skip();
    if (hint->skipInteraction) hint->skipInteraction->Do();
}

void HintManager::TimelineStateChange(TimelineState* /*state*/) {
    Refresh();
}

void HintManager::OnEnable() {
    Start(Subscribe());
}

void HintManager::OnDisable() {
    if (!Play::hud()) return;
    Play::hud()->onHintClick.RemoveAll(this);
    if (const auto& machine = ReferenceHelper::S()->mainStateMachine) machine->onChangeState.RemoveAll(this);
}

void HintManager::OnFrame() {
    Refresh();
}

Routine HintManager::Subscribe() {
    co_await Until(&ReferenceHelper::isInitialized);
    // Clears an earlier subscription first. With two handlers, one click would open the popup and
    // close it again.
    Play::hud()->onHintClick.RemoveAll(this);
    Play::hud()->onHintClick.Add(this, [this] { ClickHint(); });
    if (const auto& machine = ReferenceHelper::S()->mainStateMachine) {
        machine->onChangeState.AddOnce(this, &HintManager::TimelineStateChange);
    }
}

void HintManager::Refresh() {
    hasHint_ = GetHint() && Play::AnyState(&TimelineState::showHintButton);
}

}  // namespace Tarnwick::Hints
