#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/declarations.h"
#include "framework/input/action_command.h"
#include "framework/input/input_layer.h"
#include "framework/scene/areas/action_zone.h"
#include "framework/scene/areas/action_zone_selector.h"
#include "framework/scene/areas/hotspot.h"
#include "framework/ui/hud/buttons/custom_hud_button.h"

namespace Tarnwick::PnC::States {

/// What the player can do while a segment of the timeline plays: the interactions below it, in order of priority, and
/// the HUD's buttons. Its node is active only while it is its machine's active state.
class TimelineState : public Component {
public:
    using ActionCommand = Controls::ActionCommand;
    using ActionZone = Area::ActionZone;
    using Hotspot = Area::Hotspot;
    using Interaction = Interactions::Interaction;
    using InteractionItem = Interactions::InteractionItem;
    using InventoryItem = Inventory::InventoryItem;

    static void Describe(Type<TimelineState>& type);

    bool isDefault = false;
    /// Ask for an autosave on entering. Nothing is saved unless some active state has this set.
    bool save = false;
    /// The same, even when nothing has changed.
    bool forceSave = false;
    bool clearSelectedItem = false;
    std::string enterStateAchievementName;
    Vec3 offset{0};

    // Input

    Controls::InputLayer inputLayer = Controls::InputLayer::PointAndClick;
    Ref<Camera> customCamera;
    bool blockAllInteractions = false;
    /// While blocking, keep the last tap for the state that follows.
    bool allowPendingClicks = true;
    /// How many seconds old such a tap may be and still run an interaction here. The time that a tap kept while the
    /// state was busy waits for it to be free does not count.
    float pendingClickTime = 3;
    /// Hovering highlights an item's selector.
    bool mouseActionZones = false;

    // Walking freely

    Ref<Controllables::Controllable> freewalkControllable;
    std::vector<Ref<Hotspot>> freewalkHotspots;
    bool updateActionZonesEveryFrame = false;
    bool hideMouseCursorOnDragFreewalk = false;

    // Pad play

    Ref<Area::ActionZonesManager> customZoneManager;
    /// The refusal, when USE finds nothing to do.
    Ref<Interaction> noInteraction;
    bool tryToUseLastSelectedInteraction = true;
    bool tryToUseLastSelectedActionZone = false;
    Area::ActionZoneSelector::ToggleStrategy selectionStrategy = Area::ActionZoneSelector::ToggleStrategy::Default;
    float selectionThreshold = -1;

    // Read by the HUD and the hints

    bool allowInventory = true;
    bool allowMap = false;
    bool showBackButton = false;
    bool showRestartButton = false;
    bool showInfoButton = false;
    bool showHintButton = true;
    bool showPauseButton = true;
    bool enableHintsWhileBlocking = false;
    std::vector<HUD::CustomHUDButtonProperties> customHudButtons;

    // While it runs

    Event<TimelineState*> onUpdate;
    Ref<StateMachine> parentStateMachine;
    /// Those of all its items.
    std::vector<Ref<Hotspot>> hotspots;
    double enterStateTime = 0;
    /// From entering until a tenth of a second has passed and the pointer is up.
    bool inInit = false;
    Ref<Interaction> activeInteraction;
    /// The free-walking character is refusing.
    bool activeControllableInteraction = false;
    std::vector<Ref<Interaction>> pendingInteractions;
    std::vector<Ref<InteractionItem>> activeInteractionsForMouse;
    bool isCursorWalking = false;

    StateMachine* stateMachine() const { return stateMachine_; }
    void setStateMachine(StateMachine* machine);
    bool isActiveState() const;
    const std::vector<Ref<Interaction>>& interactions();
    const std::vector<Ref<InteractionItem>>& interactionsItems() const { return interactionsItems_; }
    std::vector<InteractionItem*> GetInteractions(const Hotspot* hotspot) const;
    const std::vector<Ref<Hotspot>>& activeHotSpots() const { return activeHotSpots_; }
    InteractionItem* selectedInteraction() const;
    InteractionItem* lastSelectedInteraction() const { return lastSelectedInteraction_; }
    ActionZone* lastSelectedActionZone() const;
    Area::ActionZonesManager* zoneManager() const;
    Camera* cam() const;

    bool interacting() const { return activeControllableInteraction || inInit || activeInteraction; }
    bool receiveInput() const { return !interacting() && ownsInputLayer(); }
    double timeInState() const { return Time::now() - enterStateTime; }
    bool doAutosave() const;
    bool forceAutosave() const;

    // Life (timeline_state.cpp)

    void Init();
    virtual void OnEnter();
    virtual void OnExit();
    /// Called by the timeline on every frame of the state's marker.
    void OnUpdate(const Timeline::TimeMachineBehaviour& behaviour);
    void Refresh();
    void AfterLoad();
    void ResetInteractions();
    void DoInteraction(Interaction* interaction);
    /// One queued follow-up runs on each entry.
    void AddToQueue(Interaction* interaction);

    // Hotspots, zones and HUD buttons (timeline_state_offers.cpp)

    void EnableHotspots(bool activate);
    void EnableActionZones(bool activate);
    void EnableHotspotsAndActionZones(bool activate);
    void ResetSelectors();
    void RefreshInventory();
    void ShowCustomHUD();
    void HideCustomHUD();

    // Pointer play (timeline_state_pointer.cpp). True when the event did something.

    virtual bool OnHotspotClick(Hotspot& hotspot);
    /// A tap on a hotspot at this point of the screen: what it offers there, or on the ground a walk to the point.
    bool TapOn(Hotspot& hotspot, Vec3 screenPoint);
    bool OnHotspotDown(Hotspot& hotspot);
    bool OnHotspotUp(Hotspot& hotspot);
    bool OnHotspotSwipe(Hotspot& hotspot, Hotspot::Direction direction);
    bool OnHotspotUseItem(Hotspot& hotspot, InventoryItem& used);
    /// An item let go over scenery that takes no drop is refused, as one let go over a hotspot with no use for it.
    bool OnItemDroppedAside(InventoryItem& used);
    void OnHotspotEnter(Hotspot& hotspot);
    void OnHotspotLeave(Hotspot& hotspot);
    void WalkToPoint(Vec3 screenPoint);
    ActionCommand getCursorCommand() const;

    // Commands and movement (timeline_state_commands.cpp)

    void OnActionCommand(ActionCommand command);
    bool OnActionZoneUseItem(ActionZone* zone, InventoryItem* used);
    void OnCustomHUDClick(int index);
    void OnBackHUDClick() { OnActionCommand(ActionCommand::BACK); }
    void SayNo();
    /// The refusal of an item used where no interaction takes it, with the item's thought of where it goes.
    void RefuseItem(InventoryItem& item);
    void OnMovementEvent(Vec2 movement);
    static bool CheckActionCommand(const std::vector<ActionCommand>& commands, ActionCommand command);
    bool CheckMovementInteraction(ActionZone::Movement rule, Vec2 direction) const;
    bool CheckMovementInteractions(Vec2 direction);
    bool CheckMovementInActionZones(Vec2 direction, InteractionItem* item);

private:
    using ItemTest = std::function<bool(const InteractionItem&)>;

    /// The first item that passes the test and whose conditions hold.
    InteractionItem* FindItem(const ItemTest& test) const;
    /// Runs that item; false when there is none.
    bool RunItem(const ItemTest& test);
    static const Controls::InputControllerManager& input();
    bool ownsInputLayer() const;
    bool takesPointer() const;

    Routine LateEnter();
    /// False when the frame's work ends here.
    bool EndInit();
    bool RunUpdatedInteraction();
    bool RunQueuedInteraction();
    bool RunAutomaticInteraction();
    bool IsTriggered(const InteractionItem& item) const;
    /// What an interaction calls when it is done.
    std::function<void()> ResumeWhenDone();
    static Routine ResumeNextFrame(Ref<TimelineState> state);

    void SetUpSelection();
    Area::ActionZoneSelector* zoneSelector() const;
    InteractionItem* HeirOf(InteractionItem& item) const;
    InteractionItem* NearestItem(const ActionZone& zone) const;
    void SelectItem(InteractionItem* item);
    void OfferZones();
    void SelectZoneAtCharacter();

    void DoPendingClicks();
    Routine Freewalking();
    Vec3 WorldPointAt(Vec3 screenPoint) const;
    void Highlight(const Hotspot& hotspot, bool on);

    bool RunCommandItem(ActionCommand command, const ActionZone* zone);
    void EndRefusal();
    bool MatchesMovement(const InteractionItem& item, Vec2 direction) const;

    Ref<StateMachine> stateMachine_;
    std::vector<Ref<Interaction>> mInteractions;
    std::vector<Ref<InteractionItem>> interactionsItems_;
    std::vector<Ref<Hotspot>> activeHotSpots_;
    Ref<InteractionItem> lastSelectedInteraction_;
    int lastActionCommandFrame = 0;
    ActionCommand lastProcessedCommand = ActionCommand::USE;
};

}  // namespace Tarnwick::PnC::States
