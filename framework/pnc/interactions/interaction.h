#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/input/control_type.h"
#include "framework/pnc/interactions/conditional.h"
#include "framework/pnc/inventory/inventory_item.h"
#include "framework/scene/controllables/controllable_command.h"

namespace Tarnwick::PnC::Interactions {

/// One reaction of the game: walk a character to a marker, jump to a segment of the timeline, change flags and items.
/// It lies below the `TimelineState` in which it is available.
class Interaction : public Component {
public:
    using Conditional = Interactions::Conditional;
    using Flags = std::vector<Ref<GameEvents::GameEvent>>;
    using Items = std::vector<Ref<Inventory::InventoryItem>>;
    using Callback = std::function<void()>;

    static void Describe(Type<Interaction>& type);

    // When it may run

    bool ignore = false;
    bool editorOnly = false;
    /// Runs by itself as soon as its conditions hold.
    bool updated = false;
    std::vector<Conditional> conditions;
    /// One of these must be used on it, or with `implicitUseItem` merely be in the bag.
    Items inventoryItems;
    bool implicitUseItem = false;
    Items mustHaveItems;
    Items mustNotHaveItems;
    /// Empty for all kinds of play.
    std::vector<Controls::ControlType> supportedControls;
    bool useInventoryPanelClick = false;
    Inventory::Owner activateOnSelectOwnerPanel = Inventory::Owner::None;

    // The walk

    Ref<Controllables::Controllable> controllable;
    Ref<Controllables::CharacterMarker> characterMarker;
    /// Where the character comes back after the segment; `characterMarker` unless set.
    Ref<Controllables::CharacterMarker> pendingCharacterMarker;
    bool setControllablePriority = false;
    int controllablePriority = 0;
    bool stopWalkingWhenInteractionStarts = false;

    // The effects, in the order in which they happen

    /// Run `controllableCommandToRun` in place of the timeline's jump.
    bool runControllableCommand = false;
    Controllables::ControllableCommand controllableCommandToRun;
    /// That of the state's machine unless set.
    Ref<Timeline::TimelineController> timelineController;
    std::string timelineMarkerOnOk;
    Event<> eventToRun;
    Flags gameEventsToAdd;
    Flags gameEventsToRemove;
    Items itemsToAdd;
    Items itemsToRemove;
    /// Follow-ups, each to run when its own state is next entered.
    std::vector<Ref<Interaction>> pendingInteractions;
    std::string analyticsEventName;
    std::string achievementName;

    bool walking = false;
    Ref<States::TimelineState> mTimelineState;

    States::TimelineState* timelineState() const { return mTimelineState; }
    States::TimelineState* parentState() const { return mTimelineState; }
    States::StateMachine* parentStateMachine() const;

    bool isGamepad() const;
    bool isTouchMouse() const;
    bool isActiveByControls() const;
    /// Whether it is about using an item.
    bool inventoryInteraction() const;
    /// Whether it runs only when an item is used on it.
    bool waitsForItem() const { return inventoryInteraction() && !implicitUseItem; }
    bool Accepts(const Inventory::InventoryItem* item) const;
    bool conditionsOk() const;

    /// Runs it whatever its conditions say.
    void Do();
    /// Every run ends in a call of `onDone`, which may be empty.
    virtual void Do(Callback onDone);
    void FinalizeInteraction(const Callback& onDone);
    void GotoMarker(const std::string& marker);
    void SetEvents();
    void AddToPending();
    void OnOwnerPanelClick(Inventory::Owner owner);
    /// For authoring: takes as `characterMarker` the place where the segment first puts the character.
    void SetCharacterMarker();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// True for an interaction that is switched off or for the editor only; `onDone` has then been called.
    bool Refuses(const Callback& onDone) const;

private:
    bool Supports(Controls::ControlType type) const;
    bool ItemsOk() const;
    void JumpTimeline();
    void Report();

    Ref<Inventory::InventoryView> bag;
};

}  // namespace Tarnwick::PnC::Interactions
