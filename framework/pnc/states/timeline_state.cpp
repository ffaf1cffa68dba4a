/*
 * Runs one state of the scene from entry to exit and starts its interactions. The machine attaches
 * itself and calls `Init` once, then `OnEnter` and `OnExit` as the timeline moves between states.
 * `OnUpdate`, driven by the timeline, reports the state to the machine, finishes the entry through
 * `EndInit`, and then looks for something to start. Interactions started here pass through
 * `DoInteraction`, which marks the state as occupied until a callback frees it one frame later.
 * `inInit`, `activeInteraction` and `pendingInteractions` carry this progress between updates.
 */
#include "framework/pnc/states/timeline_state.h"

#include <algorithm>

#include "framework/core/reference_helper.h"
#include "framework/core/services/achievements/achievement_manager.h"
#include "framework/core/settings/game_settings.h"
#include "framework/input/input_controller_manager.h"
#include "framework/input/input_layer_manager.h"
#include "framework/pnc/bag/inventory_view.h"
#include "framework/pnc/interactions/interaction_item.h"
#include "framework/pnc/inventory/inventory.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/scene/areas/action_zones_manager.h"
#include "framework/scene/controllables/controllable.h"
#include "framework/ui/hud/hud.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::States {
namespace {

using Components::ReferenceHelper;
using Controls::InputLayer;
using Controls::InputLayerManager;

/// How long a state that has just been entered stays deaf.
constexpr double kInitSeconds = 0.1;

/// An item can be taken from the bag while a pickup still shows it, before the state that follows has begun.
bool CarryingAnItem() {
    // The HUD and its panel can each be absent, which counts as carrying nothing.
    const HUD::Hud* hud = ReferenceHelper::currentHud();
    return hud && hud->inventoryPanel && hud->inventoryPanel->isDragging();
}

}  // namespace

PLATFORM_TYPE(TimelineState, Component);

void TimelineState::Describe(Type<TimelineState>& type) {
    type.Field("isDefault", &TimelineState::isDefault)
        .Field("save", &TimelineState::save)
        .Field("forceSave", &TimelineState::forceSave)
        .Field("clearSelectedItem", &TimelineState::clearSelectedItem)
        .Field("enterStateAchievementName", &TimelineState::enterStateAchievementName)
        .Field("offset", &TimelineState::offset)
        .Field("inputLayer", &TimelineState::inputLayer)
        .Field("customCamera", &TimelineState::customCamera)
        .Field("blockAllInteractions", &TimelineState::blockAllInteractions)
        .Field("allowPendingClicks", &TimelineState::allowPendingClicks)
        .Field("pendingClickTime", &TimelineState::pendingClickTime)
        .Field("mouseActionZones", &TimelineState::mouseActionZones)
        .Field("freewalkControllable", &TimelineState::freewalkControllable)
        .Field("freewalkHotspots", &TimelineState::freewalkHotspots)
        .Field("updateActionZonesEveryFrame", &TimelineState::updateActionZonesEveryFrame)
        .Field("hideMouseCursorOnDragFreewalk", &TimelineState::hideMouseCursorOnDragFreewalk)
        .Field("customZoneManager", &TimelineState::customZoneManager)
        .Field("noInteraction", &TimelineState::noInteraction)
        .Field("tryToUseLastSelectedInteraction", &TimelineState::tryToUseLastSelectedInteraction)
        .Field("tryToUseLastSelectedActionZone", &TimelineState::tryToUseLastSelectedActionZone)
        .Field("selectionStrategy", &TimelineState::selectionStrategy)
        .Field("selectionThreshold", &TimelineState::selectionThreshold)
        .Field("allowInventory", &TimelineState::allowInventory)
        .Field("allowMap", &TimelineState::allowMap)
        .Field("showBackButton", &TimelineState::showBackButton)
        .Field("showRestartButton", &TimelineState::showRestartButton)
        .Field("showInfoButton", &TimelineState::showInfoButton)
        .Field("showHintButton", &TimelineState::showHintButton)
        .Field("showPauseButton", &TimelineState::showPauseButton)
        .Field("enableHintsWhileBlocking", &TimelineState::enableHintsWhileBlocking)
        .Field("customHudButtons", &TimelineState::customHudButtons)
        .Operation("Refresh", &TimelineState::Refresh)
        .Operation("EnableHotspotsAndActionZones", &TimelineState::EnableHotspotsAndActionZones)
        .Operation("ShowCustomHUD", &TimelineState::ShowCustomHUD)
        .Operation("HideCustomHUD", &TimelineState::HideCustomHUD);
}

const Controls::InputControllerManager& TimelineState::input() {
    return *Ref(Controls::InputControllerManager::S());
}

// Must come before `Init`, which reads the machine's timeline controller without a check.
void TimelineState::setStateMachine(StateMachine* machine) {
    stateMachine_ = machine;
}
bool TimelineState::isActiveState() const {
    return stateMachine_ && stateMachine_->activeState() == this;
}
// Without a custom camera the machine is read unchecked, so the state must have been adopted by
// then.
Camera* TimelineState::cam() const {
    return customCamera ? customCamera : stateMachine_->cam;
}
bool TimelineState::doAutosave() const {
    return save && Settings::GameSettings::instance();
}
bool TimelineState::forceAutosave() const {
    return forceSave && Settings::GameSettings::instance();
}

// True while the layer on top is among those that `inputLayer` covers, whether or not this is the
// active state.
bool TimelineState::ownsInputLayer() const {
    return Controls::InputByLayerHelper::Contains(inputLayer, input().currentLayer());
}

// Fills the list on first use. A state with no interactions below it searches its nodes again on
// each call.
const std::vector<Ref<TimelineState::Interaction>>& TimelineState::interactions() {
    if (mInteractions.empty()) ResetInteractions();
    return mInteractions;
}

// Rebuilds both lists from the nodes below, inactive ones included, and claims each interaction
// for this state. `AddToQueue` relies on that claim. `interactionsItems_` is the subset that are
// items, in the same order.
void TimelineState::ResetInteractions() {
    mInteractions.clear();
    interactionsItems_.clear();
    for (Interaction* interaction : node().FindAllBelow<Interaction>(Search::IncludeInactive)) {
        interaction->mTimelineState = this;
        mInteractions.push_back(interaction);
        if (auto* item = dynamic_cast<InteractionItem*>(interaction)) interactionsItems_.push_back(item);
    }
}

// The first item in list order wins when several match. The conditions are asked only of an item
// that passed the test.
TimelineState::InteractionItem* TimelineState::FindItem(const ItemTest& test) const {
    for (InteractionItem* item : interactionsItems_) {
        if (item && test(*item) && item->conditionsOk()) return item;
    }
    return nullptr;
}

// The result says whether an item was found and started, not whether it has finished.
bool TimelineState::RunItem(const ItemTest& test) {
    InteractionItem* item = FindItem(test);
    if (item) DoInteraction(item);
    return item != nullptr;
}

void TimelineState::Init() {
    parentStateMachine = node().FindAbove<StateMachine>(Search::IncludeInactive);
    node().SetActive(false);
    pendingInteractions.clear();
    ResetInteractions();
    for (const auto& interaction : mInteractions) {
        // A controller set on the interaction itself is kept; the machine's only fills the gap.
        if (!interaction->timelineController) interaction->timelineController = stateMachine_->timelineController;
    }
    hotspots.clear();
    // Gathered only here, not on entry, because the machine reads this list when it adopts
    // hotspots, right after it has initialised the states. A hotspot that two items share appears
    // twice, which the machine's duplicate check absorbs.
    for (const auto& item : interactionsItems_) std::ranges::copy(item->hotspots, std::back_inserter(hotspots));
}

// Also runs on every `Refresh`, so setting `inInit` makes the entry steps in `EndInit` run again,
// including the autosave. The node must be active before the routine starts on it.
void TimelineState::OnEnter() {
    inInit = true;
    node().SetActive(true);
    Achievements::AchievementManager::Raise(enterStateAchievementName);
    ResetInteractions();
    Start(LateEnter());
}

Routine TimelineState::LateEnter() {
    // The lines below use the HUD without a check, so the entry waits until there is one.
    co_await Until(&ReferenceHelper::currentHud);
    EnableHotspotsAndActionZones(true);
    enterStateTime = Time::now();

    HUD::Hud& hud = *ReferenceHelper::currentHud();
    hud.onCustomClick.AddOnce(this, &TimelineState::OnCustomHUDClick);
    hud.onBackClick.AddOnce(this, &TimelineState::OnBackHUDClick);
    if (auto* inventory = StateMachine::inventory(); inventory && clearSelectedItem) inventory->RemoveSelectedItem();

    const Ref layers = InputLayerManager::S();
    // While the inventory popup has the input, this state's layer is not added.
    if (layers->currentLayer() != InputLayer::InventoryPopup) layers->AddLayer(inputLayer);
    SetUpSelection();
    ShowCustomHUD();
}

void TimelineState::OnExit() {
    // Remembered before the selectors are reset. A leave interaction is passed over, so the
    // earlier choice stays: after picking a lamp and then the exit, the lamp is still the last
    // selection.
    if (auto* selected = selectedInteraction(); selected && !selected->isLeaveInteraction()) {
        lastSelectedInteraction_ = selected;
    }
    EnableHotspotsAndActionZones(false);
    ResetSelectors();
    node().SetActive(false);
    isCursorWalking = false;  // a drag's routine has just ended with the node
    HideCustomHUD();
    if (HUD::Hud* hud = ReferenceHelper::currentHud()) {
        hud->onCustomClick.Remove(this, &TimelineState::OnCustomHUDClick);
        hud->onBackClick.Remove(this, &TimelineState::OnBackHUDClick);
    }
    // The `PointAndClick` layer is left in place when a state ends; other layers go with their
    // state.
    if (inputLayer != InputLayer::PointAndClick) Ref(InputLayerManager::S())->RemoveLayer(inputLayer);
}

void TimelineState::Refresh() {
    OnExit();
    OnEnter();
}

// `Refresh` alone keeps `activeInteraction`, so one that was running before the load would still
// count as active during the new entry.
void TimelineState::AfterLoad() {
    activeInteraction = nullptr;
    Refresh();
}

void TimelineState::OnUpdate(const Timeline::TimeMachineBehaviour&) {
    if (!stateMachine_) return;
    // Must come first: on the first update of a segment the machine answers by leaving the old
    // state and entering this one, and the checks below then concern the new entry.
    onUpdate(this);
    if (timeInState() < kInitSeconds) return;
    if (inInit && !EndInit()) return;

    // An interaction whose character is still walking does not end the update, so zones keep
    // refreshing and a tap kept without `whileBusy` can still be played. Once the walk is over,
    // the update stops here.
    const bool walkingToInteraction = activeInteraction && activeInteraction->walking;
    if (interacting() && !walkingToInteraction) return;
    if (auto* zones = zoneManager(); zones && updateActionZonesEveryFrame && freewalkControllable) zones->Refresh();
    if (!interacting() && RunAutomaticInteraction()) return;
    const auto& pending = stateMachine_->pendingClick();
    if (!blockAllInteractions && pending && !(pending->whileBusy && interacting())) DoPendingClicks();
}

bool TimelineState::EndInit() {
    // A press held from before would act as a new one in this state; an item carried from the bag is meant for it.
    if (input().MouseIsDown() && !CarryingAnItem()) return false;
    // Reached once per entry. While a press is held, `inInit` stays true and the next update tries
    // again; from here on it is false, even when an interaction starts below and the autosave is
    // skipped.
    activeInteraction = nullptr;
    inInit = false;

    // An entry that leads straight on to something else is no place to save.
    if (RunUpdatedInteraction() || RunQueuedInteraction()) return false;
    if (freewalkControllable) SelectZoneAtCharacter();
    // `forceSave` works without `save`: with only `save` set the machine gets `Autosave(false)`,
    // with `forceSave` it gets `Autosave(true)`.
    if (forceAutosave() || doAutosave()) stateMachine_->Autosave(forceAutosave());
    return true;
}

// Starts at most one interaction, the first in list order that is marked `updated` and meets its
// conditions. It goes ahead of the queue.
bool TimelineState::RunUpdatedInteraction() {
    if (stateMachine_->ignore) return false;
    for (Interaction* interaction : mInteractions) {
        if (interaction && interaction->updated && interaction->conditionsOk()) {
            DoInteraction(interaction);
            return true;
        }
    }
    return false;
}

bool TimelineState::RunQueuedInteraction() {
    // An ignored follow-up holds up the queue until it is no longer ignored.
    if (pendingInteractions.empty() || pendingInteractions.front()->ignore) return false;
    Interaction* next = pendingInteractions.front();
    // Removed before it runs, and dropped for good if its conditions fail.
    pendingInteractions.erase(pendingInteractions.begin());
    if (next->conditionsOk()) DoInteraction(next);
    return true;
}

// List order decides between `updated` and triggered interactions alike; one earlier in the list
// wins whichever kind it is.
bool TimelineState::RunAutomaticInteraction() {
    for (Interaction* interaction : mInteractions) {
        if (!interaction || !interaction->conditionsOk()) continue;
        if (interaction->updated) {
            DoInteraction(interaction);
            return true;
        }
        if (const auto* item = dynamic_cast<InteractionItem*>(interaction); item && IsTriggered(*item)) {
            DoInteraction(interaction);
            // The character reaching a trigger zone replaces a tap kept from before, which would
            // otherwise be played once this interaction ends.
            stateMachine_->ClearPendingClick();
            return true;
        }
    }
    return false;
}

// Needs a walking character inside at least one trigger zone, so an item without zones never
// triggers. An item without movements triggers however the character moves; otherwise its velocity
// must match as well.
bool TimelineState::IsTriggered(const InteractionItem& item) const {
    if (!freewalkControllable) return false;
    const auto holdsCharacter = [this](const auto& zone) { return zone->InZone(freewalkControllable->position()); };
    if (std::ranges::none_of(item.triggerZones, holdsCharacter)) return false;
    return item.movements.empty() || MatchesMovement(item, freewalkControllable->velocity());
}

void TimelineState::DoInteraction(Interaction* interaction) {
    Log::Info("Do Interaction {}", interaction->name());
    EnableActionZones(false);
    // Set before `Do`, so the state is already marked if the interaction finishes at once; the
    // callback clears the mark a frame later, never inside `Do`.
    activeInteraction = interaction;
    // A tap kept while busy records this, so that the second tap of a double tap does not begin
    // the same interaction again.
    if (stateMachine_) stateMachine_->lastInteraction = interaction;
    interaction->Do(ResumeWhenDone());
}

std::function<void()> TimelineState::ResumeWhenDone() {
    // The machine runs the wait, as this state's node is usually inactive by the next frame.
    return [state = Ref(this)] { state->stateMachine()->Start(ResumeNextFrame(state)); };
}

Routine TimelineState::ResumeNextFrame(Ref<TimelineState> state) {
    co_await NextFrame();
    state->activeInteraction = nullptr;
    // The timeline may have moved on during that frame. A state that is no longer active is only
    // freed, since switching its hotspots on would offer them during another state.
    if (state->isActiveState()) state->EnableHotspotsAndActionZones(true);
}

// An interaction of another state is ignored. Entering and leaving do not empty the queue, and
// `EndInit` takes one per entry: with two queued, the second waits for a later entry.
void TimelineState::AddToQueue(Interaction* interaction) {
    if (interaction->timelineState() == this) pendingInteractions.push_back(interaction);
}

}  // namespace Tarnwick::PnC::States
