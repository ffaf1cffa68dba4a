#include "framework/pnc/states/state_machine.h"

#include <algorithm>

#include "framework/core/loading/scene_loader.h"
#include "framework/core/reference_helper.h"
#include "framework/core/save/game_data.h"
#include "framework/core/settings/game_settings.h"
#include "framework/core/utils/geometry.h"
#include "framework/core/utils/text.h"
#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "framework/input/input_layer_manager.h"
#include "framework/input/mini_game_pointer.h"
#include "framework/pnc/bag/scene_inventory.h"
#include "framework/pnc/interactions/interaction_item.h"
#include "framework/pnc/inventory/inventory.h"
#include "framework/pnc/states/timeline_state_game.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "framework/presentation/effects/clicks_emitter.h"
#include "framework/presentation/effects/thought.h"
#include "framework/scene/areas/action_zones_manager.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events/ui_events.h"

namespace Tarnwick::PnC::States {
namespace {

using AnimationEffects::ClicksEmitter;
using Components::ReferenceHelper;
using Controls::ActionCommand;
using Utils::Extensions::VectorText;

/// As long as a thought of the scene's `active` cues; its trail starts a little right of the top of the head.
constexpr double kThoughtSeconds = 1.8;
constexpr Vec2 kThoughtOffset{20, 0};

void Feedback(void (ClicksEmitter::*kind)(Vec3), const Area::Hotspot& hotspot) {
    if (ClicksEmitter* clicks = StateMachine::clicks()) (clicks->*kind)(hotspot.clickPoint());
}

/// Null when the level cannot be loaded now; nothing may then be changed on its account.
Utils::SceneLoader* LoaderFor(Settings::Level level) {
    const Ref loader = Ref(ReferenceHelper::instance())->sceneLoader();
    return Utils::SceneLoader::CanLoad(level) && !loader->isLoading ? loader.get() : nullptr;
}

}  // namespace

PLATFORM_TYPE(StateMachine, Component);

void StateMachine::Describe(Type<StateMachine>& type) {
    type.Field("inputLayer", &StateMachine::inputLayer)
        .Field("cam", &StateMachine::cam)
        .Field("hotspotsRoot", &StateMachine::hotspotsRoot)
        .Field("timelineController", &StateMachine::timelineController)
        .Field("defaultState", &StateMachine::defaultState)
        .Field("customZoneManager", &StateMachine::customZoneManager)
        .Field("ignore", &StateMachine::ignore)
        .Operation("SetIgnore", &StateMachine::SetIgnore)
        .Operation("ShowHotspots", &StateMachine::ShowHotspots)
        .Operation("HideHotspots", &StateMachine::HideHotspots)
        .Operation("ClearPendingClick", &StateMachine::ClearPendingClick)
        .Operation("RefreshState", &StateMachine::RefreshState)
        .Operation("LoadLevel", &StateMachine::LoadLevel);
}

Inventory::Inventory* StateMachine::inventory() {
    return Inventory::SceneInventory();
}

ClicksEmitter* StateMachine::clicks() {
    const auto* registry = ReferenceHelper::instance();
    return registry ? registry->clicks() : nullptr;
}

void StateMachine::OnFirstFrame() {
    Start(SetUp());
}

Routine StateMachine::SetUp() {
    co_await Until(&ReferenceHelper::currentHud);
    AdoptStates();
    if (hotspotsRoot) AdoptHotspots();
    if (!cam) cam = Camera::main();

    if (auto* bag = inventory()) {
        bag->onRefresh.AddOnce(this, &StateMachine::OnRefreshInventoryItem);
        bag->onUseItem.AddOnce(this, &StateMachine::OnInventoryUseItem);
        bag->onDropAside.AddOnce(this, &StateMachine::OnItemDroppedAside);
    }
    if (auto* input = Controls::InputControllerManager::S()) {
        input->onActionCommand.Add(this, &StateMachine::OnActionCommand);
        input->onMovementEvent.Add(this, &StateMachine::OnMovementEvent);
        input->onInputControlChange.Add(this, &StateMachine::RefreshStateOnControllerChange);
    }
}

std::vector<TimelineState*> StateMachine::GetAllStates() const {
    return node().FindAllBelow<TimelineState>(Search::IncludeInactive);
}

void StateMachine::AdoptStates() {
    for (TimelineState* state : GetAllStates()) {
        states.push_back(state);
        state->setStateMachine(this);
        state->onUpdate.Add(this, &StateMachine::State_OnUpdate);
        if (state->isDefault && !defaultState) defaultState = state;
        state->Init();
    }
}

void StateMachine::AdoptHotspots() {
    if (const auto* canvas = hotspotsRoot->Get<Canvas>(); canvas && !cam) cam = canvas->viewCamera();

    const auto adopt = [this](Hotspot* hotspot) {
        if (!hotspot || std::ranges::find(hotSpots, hotspot) != hotSpots.end()) return;
        hotSpots.push_back(hotspot);
        hotspot->onClick.Add(this, &StateMachine::OnHotspotClick);
        hotspot->onSwipe.Add(this, &StateMachine::OnHotspotSwipe);
        hotspot->onUseItem.Add(this, &StateMachine::OnHotspotUseItem);
        hotspot->onDown.Add(this, &StateMachine::OnHotspotDown);
        hotspot->onUp.Add(this, &StateMachine::OnHotspotUp);
        hotspot->onPointerEnter.Add(this, &StateMachine::OnHotspotEnter);
        hotspot->onPointerLeave.Add(this, &StateMachine::OnHotspotLeave);
        hotspot->Deactivate();
    };
    std::ranges::for_each(hotspotsRoot->FindAllBelow<Hotspot>(Search::IncludeInactive), adopt);
    for (const auto& state : states) {
        std::ranges::for_each(state->freewalkHotspots, adopt);
        std::ranges::for_each(state->hotspots, adopt);
    }
}

void StateMachine::State_OnUpdate(TimelineState* state) {
    TimelineState* previous = activeState_;
    if (state == previous) return;
    if (previous) {
        previous->OnExit();
        onExitState(previous);
    }
    activeState_ = state;
    if (state) state->OnEnter();
    onChangeState(state);
}

void StateMachine::RefreshState() {
    if (activeState_) activeState_->Refresh();
}

void StateMachine::AfterLoad() {
    if (activeState_) activeState_->AfterLoad();
}

void StateMachine::RefreshStateOnControllerChange(Settings::InputScheme) {
    // The press that brings another device, as a finger's first tap after the pad, is no second tap of one made
    // before, and the state that is entered anew for the device must not lose it.
    lastInteraction = nullptr;
    const Vec2 pressed(Controls::MiniGamePointer::mousePosition());
    if (Controls::MiniGamePointer::MouseIsClickDown() && OnStage(pressed)) {
        pressThatBroughtPointer = PressThatBroughtPointer{pressed, activeState_};
    }
    // Entering a game's state again would restart the game, so only what it offers follows the new device.
    auto* game = dynamic_cast<TimelineStateGame*>(activeState());
    if (!game) return RefreshState();
    if (game->activeInteraction) return;  // it offers them again when done
    game->EnableHotspotsAndActionZones(false);
    game->EnableHotspotsAndActionZones(true);
}

void StateMachine::setCurrentMarker(const std::string& label) {
    if (timelineController) timelineController->currentMarker = label;
}

Interactions::InteractionItem* StateMachine::selectedInteraction() const {
    return activeState_ ? activeState_->selectedInteraction() : nullptr;
}

ActionCommand StateMachine::getCursorCommand() const {
    return activeState_ ? activeState_->getCursorCommand() : ActionCommand::NONE;
}

void StateMachine::SetIgnore(bool value) {
    if (value != ignore) {
        if (hotspotsRoot) hotspotsRoot->SetActive(!value);
        if (customZoneManager) customZoneManager->SetIgnore(value);
    }
    ignore = value;
}

void StateMachine::ShowHotspots() {
    if (!activeState_) return;
    for (const auto& hotspot : activeState_->activeHotSpots()) hotspot->ShowHint();
}

void StateMachine::HideHotspots() {
    for (const auto& hotspot : hotSpots) hotspot->HideHint();
}

void StateMachine::Autosave(bool force) {
    if (!ignore) onAutosave(force);
}

void StateMachine::LoadLevel(Settings::Level level) {
    auto* loader = LoaderFor(level);
    if (!loader) return;
    onLoadLevel(level);
    loader->Load(level, false);
}

void StateMachine::LoadLevelJson(const std::string& json) {
    const Settings::Level level = Save::GameData::ExtractLevel(json);
    auto* loader = level == Settings::Level::None ? nullptr : LoaderFor(level);
    if (!loader) return;
    Settings::GameSettings::UnlockLevel(level);
    onLoadLevel(level);
    loader->LoadLevelJson(json);
}

Json StateMachine::ToDict() const {
    return Json::Map(
        {{"lastIdle", lastIdle_.empty() ? Json() : Json(lastIdle_)}, {"ignore", ignore ? "True" : "False"}});
}

void StateMachine::FromDict(const Json& record) {
    if (record.isNull() || record.members().empty()) return;
    if (const Json* idle = record.Find("lastIdle"); idle && !idle->isNull()) {
        lastIdle_ = idle->ToText();
        if (const Json* ignored = record.Find("ignore")) SetIgnore(ignored->AsBool());
    }
    RefreshState();
}

bool StateMachine::receiveInput() const {
    const auto* layers = Controls::InputLayerManager::S();
    return activeState_ && layers && Controls::InputByLayerHelper::Contains(inputLayer, layers->currentLayer());
}

bool StateMachine::stateIsFree() const {
    return !activeState_->blockAllInteractions && !activeState_->interacting();
}

void StateMachine::OnHotspotClick(Hotspot& hotspot) {
    if (!listening()) return;
    TimelineState& state = *activeState_;
    if (state.blockAllInteractions && !state.allowPendingClicks) return;

    Log::Info("Click {} State: {}", hotspot.name(), state.name());
    if (state.blockAllInteractions) {
        Feedback(&ClicksEmitter::Bad, hotspot);
        Keep(PendingClick{hotspot.clickPoint(), Time::Moment::Now()});
    } else if (state.interacting()) {
        // A child taps as soon as a scene seems to be done; the tap is kept until the state is free. While something
        // is still to be seen running, the tap is answered at once as one that must wait.
        Log::Info("Click {} State: {}  while interacting", hotspot.name(), state.name());
        const bool visiblyBusy = state.activeInteraction || state.activeControllableInteraction;
        if (visiblyBusy) Feedback(&ClicksEmitter::Bad, hotspot);
        Keep(PendingClick{hotspot.clickPoint(), Time::Moment::Now(), true, lastInteraction});
    } else if (state.OnHotspotClick(hotspot)) {
        Feedback(hotspot.freewalk ? &ClicksEmitter::Walk : &ClicksEmitter::Good, hotspot);
    } else {
        Feedback(&ClicksEmitter::Bad, hotspot);
    }
}

void StateMachine::OnFrame() {
    // A tap kept while the state is busy, or while the scene of an interaction plays, asks for what follows, however
    // long that takes: it grows old only once the state could take it.
    if (pendingClick_ && pendingClick_->whileBusy && activeState_ && !stateIsFree()) {
        pendingClick_->time.seconds += Time::unscaledDelta();
    }
    // While a scene plays, the things to tap are hidden, but a child taps them all the same: such a tap is kept, as
    // one on a hotspot would be, and is played at the same point once the state is free. A tap that begins or ends on
    // something, a hotspot or a button, is that thing's own, and one of a quick run of taps, as a child drums on a
    // puzzle that has just ended, is no wish. A quick tap far from the one before, as on a thing just after the button
    // that closed a close-up, is a wish all the same.
    constexpr double kDrummingSeconds = 0.4;
    constexpr float kDrummingReach = 0.25f;  // of the screen's height
    namespace Pointer = Controls::MiniGamePointer;
    if (!Controls::ControlsSettings::isTouchMouse()) return;
    const Vec3 point = Pointer::mousePosition();
    const auto onNothing = [&point] { return UiEvents::Get().TopAt(Vec2(point)) == nullptr; };
    if (Pointer::MouseIsClickUp() && pressThatBroughtPointer) KeepThePressThatBroughtThePointer(point);
    if (Pointer::MouseIsClickDown()) {
        const double now = Time::unscaledNow();
        const bool quick = now - std::exchange(lastPress, now) <= kDrummingSeconds;
        const bool near = glm::distance(std::exchange(lastPressAt, Vec2(point)), Vec2(point)) <=
                          kDrummingReach * static_cast<float>(Screen::height());
        // A press made while a game or a popup has the input is theirs, also where the stage has it back by the time
        // the finger is lifted: the close-up's X that ends its game.
        pressOnNothing = !(quick && near) && onNothing() && listening();
    }
    if (!Pointer::MouseIsClickUp() || !std::exchange(pressOnNothing, false) || !listening()) return;
    const TimelineState& state = *activeState_;
    const bool kept = state.blockAllInteractions ? state.allowPendingClicks : state.interacting();
    if (!kept || !onNothing()) return;
    Log::Info("Tap at {} while the state {} is busy", VectorText(point), state.name());
    if (ClicksEmitter* emitter = clicks()) emitter->Bad(point);
    Keep(PendingClick{point, Time::Moment::Now(), true, lastInteraction});
}

/// A tap that took the game to the pointer ends while the state is still being entered for it, when its hotspot has
/// been switched off and on again under the finger. It is kept for the state, unless the state has answered it.
void StateMachine::KeepThePressThatBroughtThePointer(Vec3 point) {
    constexpr float kTapReach = 0.05f;  // of the screen's height
    const auto [from, refreshed] = *std::exchange(pressThatBroughtPointer, std::nullopt);
    if (!activeState_ || activeState_ != refreshed || ignore) return;
    const TimelineState& state = *activeState_;
    const bool entering = state.inInit && !state.activeInteraction && !state.activeControllableInteraction;
    const bool tap = glm::distance(from, Vec2(point)) <= kTapReach * static_cast<float>(Screen::height());
    if (!entering || !tap || !OnStage(Vec2(point)) || pendingClick_ || state.blockAllInteractions) return;
    Log::Info("Tap at {} that brought the pointer, kept for {}", VectorText(point), state.name());
    Keep(PendingClick{point, Time::Moment::Now()});
}

bool StateMachine::OnStage(Vec2 point) const {
    const Node* top = UiEvents::Get().TopAt(point);
    const Hotspot* hotspot = top ? top->FindAbove<Hotspot>() : nullptr;
    return !top || (hotspot && std::ranges::count(hotSpots, hotspot) > 0);
}

void StateMachine::Keep(PendingClick click) {
    if (const Camera* camera = activeState_ ? activeState_->cam() : nullptr) {
        click.stagePoint = camera->ScreenToWorldPoint(click.mousePosition);
    }
    pendingClick_ = std::move(click);
}

Vec3 StateMachine::PendingClickPoint(const Camera* camera) const {
    if (!pendingClick_) return Vec3(0);
    const PendingClick& click = *pendingClick_;
    if (!camera || !click.stagePoint) return click.mousePosition;
    return {Vec2(camera->WorldToScreenPoint(*click.stagePoint)), click.mousePosition.z};
}

void StateMachine::OnHotspotDown(Hotspot& hotspot) {
    if (!listening()) return;
    Log::Info("Down {}  {}", hotspot.name(), VectorText(hotspot.clickPoint()));
    if (!stateIsFree()) return;
    if (hotspot.freewalk) Feedback(&ClicksEmitter::Walk, hotspot);
    activeState_->OnHotspotDown(hotspot);
}

void StateMachine::OnHotspotUp(Hotspot& hotspot) {
    if (!listening()) return;
    Log::Info("Up {}  {}", hotspot.name(), VectorText(hotspot.clickPoint()));
    if (stateIsFree()) activeState_->OnHotspotUp(hotspot);
}

void StateMachine::OnHotspotSwipe(Hotspot& hotspot, Hotspot::Direction direction) {
    if (!listening()) return;
    Log::Info("Swipe {}  {}", hotspot.name(), EnumName(direction));
    if (stateIsFree() && activeState_->OnHotspotSwipe(hotspot, direction)) Feedback(&ClicksEmitter::Good, hotspot);
}

void StateMachine::OnHotspotUseItem(Hotspot& hotspot, Inventory::InventoryItem& item) {
    if (!listening()) return;
    Log::Info("UseItem {}  {}", hotspot.name(), item.name());
    if (!stateIsFree()) return;
    if (activeState_->OnHotspotUseItem(hotspot, item)) {
        Feedback(&ClicksEmitter::Good, hotspot);
    } else if (ClicksEmitter* emitter = clicks()) {
        emitter->No(hotspot.clickPoint());
    }
}

void StateMachine::OnItemDroppedAside(Inventory::InventoryItem& item, Vec3 screenPoint) {
    if (!listening()) return;
    Log::Info("UseItem nowhere  {}", item.name());
    if (!stateIsFree() || !activeState_->OnItemDroppedAside(item)) return;
    if (ClicksEmitter* emitter = clicks()) emitter->No(screenPoint);
}

void StateMachine::Think(Node& thought, const Node& thinker) {
    if (thought.active()) return;  // a segment is showing it
    const Bounds drawn = Utils::Extensions::TotalMeshBounds(thinker);
    const Vec3 above = drawn.size == Vec3(0) ? thinker.position() : Vec3(drawn.center.x, drawn.max().y, 0);
    Start(Thinking(Ref(&thought), above));
}

Routine StateMachine::Thinking(Ref<Node> thought, Vec3 above) {
    const Vec3 home = thought->position();
    thought->setPosition({above.x + kThoughtOffset.x, above.y + kThoughtOffset.y, home.z});
    thought->SetActive(true);
    co_await Seconds(kThoughtSeconds);
    if (!thought) co_return;
    if (auto* bubble = thought->Get<AnimationEffects::Thought>()) {
        bubble->Released();
        co_await While([&] { return thought && thought->active(); });
        if (!thought) co_return;
    }
    thought->SetActive(false);
    thought->setPosition(home);
}

void StateMachine::OnHotspotEnter(Hotspot& hotspot) {
    if (listening() && stateIsFree()) activeState_->OnHotspotEnter(hotspot);
}

void StateMachine::OnHotspotLeave(Hotspot& hotspot) {
    if (activeState_) activeState_->OnHotspotLeave(hotspot);
}

// Commands are judged by the layer that is on top now, not by the one they were stamped with.
void StateMachine::OnActionCommand(Controls::InputLayer, ActionCommand command) {
    if (listening()) activeState_->OnActionCommand(command);
}

void StateMachine::OnMovementEvent(Controls::InputLayer, Vec2 movement) {
    if (listening()) activeState_->OnMovementEvent(movement);
}

void StateMachine::OnInventoryUseItem() {
    OnActionCommand(inputLayer, ActionCommand::USE);
}

void StateMachine::OnRefreshInventoryItem() {
    if (activeState_) activeState_->RefreshInventory();
}

}  // namespace Tarnwick::PnC::States
