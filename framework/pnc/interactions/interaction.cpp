/*
 * Carries out one authored step of play: an optional walk to a marker, then its effects. Callers
 * ask conditionsOk() beforehand, as the panel click handler does, because Do() does not test the
 * conditions itself. Do() either calls FinalizeInteraction at once or leaves it to the end of the
 * walk. That method starts a command or a timeline segment, changes flags and items, queues
 * further interactions, calls back and reports.
 */
#include "framework/pnc/interactions/interaction.h"

#include <algorithm>

#include "framework/core/reference_helper.h"
#include "framework/core/services/achievements/achievement_manager.h"
#include "framework/core/services/analytics/analytics_manager.h"
#include "framework/input/controls_settings.h"
#include "framework/pnc/bag/inventory_view.h"
#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "framework/presentation/tracks/controllable_playable_track.h"
#include "framework/scene/controllables/character_marker.h"
#include "framework/scene/controllables/controllable.h"
#include "framework/ui/hud/hud.h"
#include "platform/core/application.h"
#include "platform/scene/type.h"
#include "platform/timeline/cue_sheet.h"

namespace Tarnwick::PnC::Interactions {
namespace {

using Controllables::ControllableCommand;
using Controls::ControlType;
using Inventory::InventoryItem;

/// A cue that starts this near a segment's start counts as its opening.
constexpr double kOpeningSeconds = 0.4;

// A null entry counts as not in the bag, so it fails a list of required items but does no harm in
// a list of forbidden ones.
bool InBag(const InventoryItem* item) {
    return item && item->inInventory();
}

/// Calls the operation on every entry that is set.
template <class T>
void Each(const std::vector<Ref<T>>& targets, void (T::*operation)()) {
    for (T* target : targets) {
        if (target) (target->*operation)();
    }
}

}  // namespace

PLATFORM_TYPE(Interaction, Component);

void Interaction::Describe(Type<Interaction>& type) {
    type.Field("ignore", &Interaction::ignore)
        .Field("editorOnly", &Interaction::editorOnly)
        .Field("updated", &Interaction::updated)
        .Field("conditions", &Interaction::conditions)
        .Field("inventoryItems", &Interaction::inventoryItems)
        .Field("implicitUseItem", &Interaction::implicitUseItem)
        .Field("mustHaveItems", &Interaction::mustHaveItems)
        .Field("mustNotHaveItems", &Interaction::mustNotHaveItems)
        .Field("supportedControls", &Interaction::supportedControls)
        .Field("useInventoryPanelClick", &Interaction::useInventoryPanelClick)
        .Field("activateOnSelectOwnerPanel", &Interaction::activateOnSelectOwnerPanel)
        .Field("controllable", &Interaction::controllable)
        .Field("characterMarker", &Interaction::characterMarker)
        .Field("pendingCharacterMarker", &Interaction::pendingCharacterMarker)
        .Field("setControllablePriority", &Interaction::setControllablePriority)
        .Field("controllablePriority", &Interaction::controllablePriority)
        .Field("stopWalkingWhenInteractionStarts", &Interaction::stopWalkingWhenInteractionStarts)
        .Field("runControllableCommand", &Interaction::runControllableCommand)
        .Field("controllableCommandToRun", &Interaction::controllableCommandToRun)
        .Field("timelineController", &Interaction::timelineController)
        .Field("timelineMarkerOnOk", &Interaction::timelineMarkerOnOk)
        .Field("eventToRun", &Interaction::eventToRun)
        .Field("gameEventsToAdd", &Interaction::gameEventsToAdd)
        .Field("gameEventsToRemove", &Interaction::gameEventsToRemove)
        .Field("itemsToAdd", &Interaction::itemsToAdd)
        .Field("itemsToRemove", &Interaction::itemsToRemove)
        .Field("pendingInteractions", &Interaction::pendingInteractions)
        .Field("analyticsEventName", &Interaction::analyticsEventName)
        .Field("achievementName", &Interaction::achievementName)
        .ShortForm("timelineMarkerOnOk")
        .Operation("Do", [](Interaction& interaction) { interaction.Do(); })
        .Operation("AddToPending", &Interaction::AddToPending);
}

void Interaction::OnEnable() {
    const auto* registry = Components::ReferenceHelper::instance();
    // Without a HUD there is no panel to listen to, but direct calls to Do() still work.
    if (!registry || !registry->hud()) return;
    bag = registry->hud()->inventoryPanel;
    if (bag) bag->onPanelClick.AddOnce(this, &Interaction::OnOwnerPanelClick);
}

void Interaction::OnDisable() {
    if (bag) bag->onPanelClick.Remove(this, &Interaction::OnOwnerPanelClick);
}

void Interaction::OnOwnerPanelClick(Inventory::Owner owner) {
    if (useInventoryPanelClick && owner == activateOnSelectOwnerPanel && conditionsOk()) Do();
}

States::StateMachine* Interaction::parentStateMachine() const {
    return mTimelineState->stateMachine();
}

bool Interaction::Supports(ControlType type) const {
    // An empty list supports every control type, so such an interaction is active with any of
    // them.
    return supportedControls.empty() || std::ranges::find(supportedControls, type) != supportedControls.end();
}

bool Interaction::isGamepad() const {
    return Supports(ControlType::GamePadOrKeyboard);
}
bool Interaction::isTouchMouse() const {
    return Supports(ControlType::Mouse) || Supports(ControlType::Touch);
}

bool Interaction::isActiveByControls() const {
    // The answer follows the control scheme in use now, so conditionsOk() can change when the
    // player switches device.
    return Controls::ControlsSettings::isGamePadKeyboard() ? isGamepad() : isTouchMouse();
}

bool Interaction::inventoryInteraction() const {
    // A list that holds only null entries does not make this an inventory interaction.
    return std::ranges::any_of(inventoryItems, [](const InventoryItem* item) { return item != nullptr; });
}

bool Interaction::Accepts(const InventoryItem* item) const {
    return std::ranges::find(inventoryItems, item) != inventoryItems.end();
}

bool Interaction::conditionsOk() const {
    // The fold starts from the first term, so a lone `or Flag` depends on that flag, whereas
    // GameRule would take it as true. An ignored interaction stops before the fold and logs
    // nothing about its terms.
    return !ignore && isActiveByControls() && Fold(conditions, FoldStart::FirstTerm, name()) && ItemsOk();
}

bool Interaction::ItemsOk() const {
    // One of these items is enough, while mustHaveItems needs all of its own. With a key and a
    // rope listed here and only the rope in the bag, this test passes.
    if (inventoryInteraction() && std::ranges::none_of(inventoryItems, InBag)) return false;
    return std::ranges::all_of(mustHaveItems, InBag) && std::ranges::none_of(mustNotHaveItems, InBag);
}

void Interaction::Do() {
    Log::Info("IIActivate {}", node().path('.'));
    Do(nullptr);
}

bool Interaction::Refuses(const Callback& onDone) const {
    if (ignore) Log::Error("Doing Ignored interaction");
    const bool refuses = ignore || (editorOnly && !Application::current().isEditor);
    // A refusal still calls back, so a caller that waits for the end can go on.
    if (refuses && onDone) onDone();
    return refuses;
}

void Interaction::Do(Callback onDone) {
    if (Refuses(onDone)) return;
    // The fallback is stored in the field, so a later change of characterMarker does not reach the
    // pending one.
    if (!pendingCharacterMarker) pendingCharacterMarker = characterMarker;
    Log::Info("Do inter {}", node().path('.'));
    if (!analyticsEventName.empty()) Analytics::AnalyticsMan::Send(analyticsEventName);
    if (controllable && setControllablePriority) controllable->SetPriority(controllablePriority);
    // A walk needs both a character and a marker; otherwise the effects and the callback happen
    // within this call.
    if (!controllable || !characterMarker) return FinalizeInteraction(onDone);

    controllable->StopWalking();
    // Set before WalkTo, because FinalizeInteraction clears it: if the walk ended within the call,
    // setting it afterwards would leave it true.
    walking = true;
    // The reference is tested when the walk ends. If the interaction is gone by then, neither its
    // effects nor onDone run.
    controllable->WalkTo(characterMarker.get(), [self = Ref(this), onDone = std::move(onDone)] {
        if (self) self->FinalizeInteraction(onDone);
    });
}

void Interaction::FinalizeInteraction(const Callback& onDone) {
    Log::Info("{} Finalize", Time::now());
    walking = false;
    // The command and the timeline jump exclude each other: when the command runs,
    // timelineMarkerOnOk is not used.
    if (runControllableCommand && controllable) {
        controllable->RunCommand(controllableCommandToRun);
    } else if (!timelineMarkerOnOk.empty() && timelineController) {
        JumpTimeline();  // the segment begins with the next evaluation, so it sees the flags that are set below
    }
    eventToRun();
    SetEvents();
    // Queueing and the callback come after the flags and items, so whatever they lead to finds the
    // new state.
    Each(pendingInteractions, &Interaction::AddToPending);
    if (onDone) onDone();
    Report();
}

void Interaction::JumpTimeline() {
    // Handed over before the jump, so the character has its marker when the segment begins.
    if (controllable && pendingCharacterMarker) {
        controllable->RunCommand(
            ControllableCommand(ControllableCommand::CommandName::PendingMarker, pendingCharacterMarker));
    }
    // Do() stops the character only when it starts a walk of its own. Without a characterMarker,
    // this is what ends a walk begun elsewhere.
    if (controllable && stopWalkingWhenInteractionStarts) controllable->StopWalking();
    GotoMarker(timelineMarkerOnOk);
}

// The caller must make sure that timelineController is set, as FinalizeInteraction does before
// JumpTimeline.
void Interaction::GotoMarker(const std::string& marker) {
    Log::Info("{} GOTO marker {}.{}", name(), timelineController->ToString(), marker);
    timelineController->Run(marker);
}

void Interaction::SetEvents() {
    // Additions precede removals in both pairs, so a plain flag in both lists ends off.
    Each(gameEventsToAdd, &GameEvents::GameEvent::SetOn);
    Each(gameEventsToRemove, &GameEvents::GameEvent::SetOff);
    Each(itemsToAdd, &InventoryItem::Pickup);
    Each(itemsToRemove, &InventoryItem::Drop);
}

void Interaction::AddToPending() {
    // Needs mTimelineState to be set; the interaction goes into that state's queue and is not done
    // here.
    mTimelineState->AddToQueue(this);
}

// Fills characterMarker from the timeline: on the tracks bound to this character, it looks for a
// cue that opens the segment named by timelineMarkerOnOk and takes the marker from its command.
// Needs timelineController to be set.
void Interaction::SetCharacterMarker() {
    using namespace Timeline::Controllable;
    const Cue* segment = timelineController->GetClip(timelineMarkerOnOk);
    for (const auto* track : timelineController->timeline->sheet().TracksOf<ControllablePlayableTrack>()) {
        // If the segment is not found, each track is skipped and the search ends in the warning.
        if (!segment || track->binding<Controllables::Controllable>() != controllable) continue;
        for (const auto& cue : track->cues) {
            // The distance counts both ways: for a segment at 12.0, cues at 11.7 and 12.3 qualify
            // and one at 12.5 does not.
            if (std::abs(cue->start - segment->start) >= kOpeningSeconds) continue;
            const auto& marker = static_cast<const ControllablePlayableClip&>(*cue).settings.command.marker;
            // The first qualifying cue decides. If it has no marker, the search stops and
            // characterMarker keeps its value.
            if (!marker) return Log::Info("Can't find marker");
            characterMarker = marker;
            return Log::Info("Valid {}", marker->name());
        }
    }
    Log::Warning("No Pending Marker");
}

void Interaction::Report() {
    // `updated` holds back only this report; the custom event and the achievement are passed on
    // regardless.
    if (!updated) Analytics::AnalyticsManager::ReportEventInteraction(*this);
    Analytics::AnalyticsManager::ReportCustomEvent(analyticsEventName);
    Achievements::AchievementManager::Raise(achievementName);
}

}  // namespace Tarnwick::PnC::Interactions
