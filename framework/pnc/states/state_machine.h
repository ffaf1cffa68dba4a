#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/declarations.h"
#include "framework/core/save/savable.h"
#include "framework/core/settings/level.h"
#include "framework/input/input_layer.h"
#include "framework/input/input_scheme.h"
#include "framework/scene/areas/hotspot.h"
#include "framework/ui/cursor/cursorable.h"

namespace Tarnwick::PnC::States {

/// Keeps one of the states below it active, as the timeline's markers say, and hands that state the player's input.
class StateMachine : public Component, public Save::ISavable, public HUD::ICursorable {
public:
    using Hotspot = Area::Hotspot;

    /// A tap that came while the state was blocking or busy, kept for the state that follows or for the moment the
    /// state is free again.
    struct PendingClick {
        Vec3 mousePosition;
        Time::Moment time;
        /// It came while the state was busy, or on nothing while it was blocking, so it waits until the state is
        /// free, and does not start again the interaction begun last (a second tap of a double tap).
        bool whileBusy = false;
        Ref<Interactions::Interaction> during;
        /// The point of the stage that was pressed, as the camera showed it then, which the camera may have left.
        std::optional<Vec3> stagePoint;
    };

    static void Describe(Type<StateMachine>& type);

    Controls::InputLayer inputLayer = Controls::InputLayer::PointAndClick;
    /// Unless set, that of the canvas on `hotspotsRoot`, or else the main camera.
    Ref<Camera> cam;
    Ref<Node> hotspotsRoot;
    Ref<Timeline::TimelineController> timelineController;
    /// Active in segments that name no state; the first with `isDefault` unless set.
    Ref<TimelineState> defaultState;
    Ref<Area::ActionZonesManager> customZoneManager;
    /// Takes no input and asks for no autosave. Change it with `SetIgnore`.
    bool ignore = false;

    std::vector<Ref<TimelineState>> states;
    std::vector<Ref<Hotspot>> hotSpots;

    Event<bool> onAutosave;
    Event<TimelineState*> onExitState;
    Event<TimelineState*> onChangeState;
    Event<Settings::Level> onLoadLevel;

    TimelineState* activeState() const { return activeState_; }
    std::vector<TimelineState*> GetAllStates() const;
    /// The only switch of the active state.
    void State_OnUpdate(TimelineState* state);
    /// Leaves and enters the active state again, without raising the events of a change.
    void RefreshState();
    void AfterLoad();

    /// The label of the last idle marker; empty before the first.
    const std::string& lastIdle() const { return lastIdle_; }
    void setLastIdle(const std::string& label) { lastIdle_ = label; }
    void setCurrentMarker(const std::string& label);

    const std::optional<PendingClick>& pendingClick() const { return pendingClick_; }
    /// Where the kept tap lands on the screen now: on the thing that was under it when it was made.
    Vec3 PendingClickPoint(const Camera* camera) const;
    /// The interaction that a state of this machine began last.
    Ref<Interactions::Interaction> lastInteraction;
    void ClearPendingClick() { pendingClick_.reset(); }
    bool receiveInput() const;
    Interactions::InteractionItem* selectedInteraction() const;
    void SetIgnore(bool value);
    void ShowHotspots();
    void HideHotspots();

    void Autosave(bool force);
    void LoadLevel(Settings::Level level);
    void LoadLevelJson(const std::string& json);

    const std::string& GetKey() const { return name(); }
    bool shouldSerialize() const override { return true; }
    Json ToDict() const override;
    void FromDict(const Json& record) override;

    Controls::ActionCommand getCursorCommand() const override;
    const std::string& name() const override { return Component::name(); }
    int cursorPriority() const override { return -1; }

    /// The scene's main inventory and its click feedback; either may be null.
    static Inventory::Inventory* inventory();
    static AnimationEffects::ClicksEmitter* clicks();

    void OnHotspotClick(Hotspot& hotspot);
    void OnHotspotDown(Hotspot& hotspot);
    void OnHotspotUp(Hotspot& hotspot);
    void OnHotspotEnter(Hotspot& hotspot);
    void OnHotspotLeave(Hotspot& hotspot);
    void OnHotspotSwipe(Hotspot& hotspot, Hotspot::Direction direction);
    void OnHotspotUseItem(Hotspot& hotspot, Inventory::InventoryItem& item);
    void OnItemDroppedAside(Inventory::InventoryItem& item, Vec3 screenPoint);
    void OnActionCommand(Controls::InputLayer layer, Controls::ActionCommand command);
    void OnMovementEvent(Controls::InputLayer layer, Vec2 movement);
    void OnInventoryUseItem();
    void OnRefreshInventoryItem();
    void RefreshStateOnControllerChange(Settings::InputScheme scheme);
    /// Shows the thought over the thinker's head for a moment, then puts it back where it was. One that a segment is
    /// showing is left alone.
    void Think(Node& thought, const Node& thinker);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    /// Ahead of the bag, so that a BACK which closes the bag does not reach the scene as well.
    int executionOrder() const override { return -1; }

private:
    /// Keeps a tap for when the state is free, with the point of the stage under it.
    void Keep(PendingClick click);
    void KeepThePressThatBroughtThePointer(Vec3 point);
    /// Nothing, or one of this machine's hotspots, is the topmost target at the point.
    bool OnStage(Vec2 point) const;

    Routine SetUp();
    Routine Thinking(Ref<Node> thought, Vec3 above);
    void AdoptStates();
    void AdoptHotspots();
    bool listening() const { return receiveInput() && !ignore; }
    bool stateIsFree() const;

    Ref<TimelineState> activeState_;
    std::string lastIdle_;
    std::optional<PendingClick> pendingClick_;
    bool pressOnNothing = false;
    double lastPress = -1e9;
    Vec2 lastPressAt{0};
    /// Where the press began that took the game from the pad to the pointer, on the stage, while it lasts; with the
    /// state that was entered again for it.
    struct PressThatBroughtPointer {
        Vec2 at;
        Ref<TimelineState> state;
    };
    std::optional<PressThatBroughtPointer> pressThatBroughtPointer;
};

}  // namespace Tarnwick::PnC::States
