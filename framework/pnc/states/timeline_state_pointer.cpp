// How a state answers the pointer: taps, swipes, dropped items, hovering, and dragging the character about.

#include <algorithm>
#include <optional>

#include "framework/core/utils/text.h"
#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "framework/pnc/interactions/interaction_item.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/presentation/effects/clicks_emitter.h"
#include "framework/scene/controllables/controllable.h"
#include "framework/ui/selectors/selector.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/events/ui_events.h"
#include "platform/ui/widgets/button.h"

namespace Tarnwick::PnC::States {
namespace {

using Area::Hotspot;
using Controls::ActionCommand;
using Interactions::InteractionItem;

constexpr float kRayLength = 5000;

bool TakesTapOn(const InteractionItem& item, const Hotspot& hotspot) {
    return item.Lists(&hotspot) && item.swipeDirection == Hotspot::Direction::None;
}

/// The first of the hotspots that is among the hits, or null.
Hotspot* FirstHit(const std::vector<Ref<Hotspot>>& hotspots, const std::vector<UiHit>& hits) {
    for (Hotspot* hotspot : hotspots) {
        if (hotspot && std::ranges::find(hits, &hotspot->node(), &UiHit::node) != hits.end()) return hotspot;
    }
    return nullptr;
}

/// The button of the stage, as the camera shows it, that is topmost at the point and would take a press now, or null.
Node* ButtonAt(const std::vector<UiHit>& hits, const Camera* camera) {
    if (hits.empty() || !hits.front().node || hits.front().camera.get() != camera) return nullptr;
    const auto* button = hits.front().node->FindAbove<Button>();
    return button && button->isUsable() ? &button->node() : nullptr;
}

ActionCommand CursorFor(const InteractionItem& item, const Hotspot& hotspot) {
    using Movement = Area::ActionZone::Movement;
    if (hotspot.overrideActionCommandCursor != ActionCommand::NONE) return hotspot.overrideActionCommandCursor;
    for (Movement rule : item.movements) {
        if (rule == Movement::GoLeft) return ActionCommand::LEFT;
        if (rule == Movement::GoRight) return ActionCommand::RIGHT;
        if (rule == Movement::GoUp) return ActionCommand::UP;
        if (rule == Movement::GoDown) return ActionCommand::DOWN;
    }
    return item.actionCommand.empty() ? ActionCommand::USE : std::ranges::max(item.actionCommand);
}

}  // namespace

bool TimelineState::takesPointer() const {
    return Controls::ControlsSettings::isTouchMouse() && receiveInput();
}

std::vector<InteractionItem*> TimelineState::GetInteractions(const Hotspot* hotspot) const {
    std::vector<InteractionItem*> items;
    for (InteractionItem* item : interactionsItems_) {
        if (item->Lists(hotspot)) items.push_back(item);
    }
    return items;
}

bool TimelineState::OnHotspotClick(Hotspot& hotspot) {
    return TapOn(hotspot, hotspot.clickPoint());
}

bool TimelineState::TapOn(Hotspot& hotspot, Vec3 screenPoint) {
    if (!takesPointer()) return false;
    if (RunItem([&](const InteractionItem& item) { return TakesTapOn(item, hotspot) && !item.waitsForItem(); })) {
        return true;
    }
    if (!freewalkControllable || !hotspot.freewalk) return false;
    WalkToPoint(screenPoint);
    return true;
}

bool TimelineState::OnHotspotDown(Hotspot& hotspot) {
    if (!takesPointer() || !freewalkControllable || !hotspot.freewalk) return false;
    const auto answers = [&](const InteractionItem& item) {
        return TakesTapOn(item, hotspot) && !item.inventoryInteraction();
    };
    if (!RunItem(answers)) {
        WalkToPoint(hotspot.clickPoint());
        Start(Freewalking());
    }
    return true;
}

bool TimelineState::OnHotspotUp(Hotspot& hotspot) {
    const auto answers = [&](const InteractionItem& item) {
        const bool onRelease = std::ranges::count(item.mouseEvents, Controls::EventType::OnClickUp) > 0;
        return onRelease && TakesTapOn(item, hotspot) && !item.inventoryInteraction();
    };
    return takesPointer() && RunItem(answers);
}

bool TimelineState::OnHotspotSwipe(Hotspot& hotspot, Hotspot::Direction direction) {
    const auto answers = [&](const InteractionItem& item) {
        return item.Lists(&hotspot) && item.swipeDirection == direction && !item.inventoryInteraction();
    };
    return takesPointer() && RunItem(answers);
}

bool TimelineState::OnHotspotUseItem(Hotspot& hotspot, InventoryItem& used) {
    if (!takesPointer()) return false;
    const auto answers = [&](const InteractionItem& item) { return item.Lists(&hotspot) && item.Accepts(&used); };
    if (RunItem(answers)) return true;
    // Let go over a thing, or over the ground, the item is refused as it is on the pad.
    RefuseItem(used);
    return false;
}

bool TimelineState::OnItemDroppedAside(InventoryItem& used) {
    if (!takesPointer()) return false;
    RefuseItem(used);
    return true;
}

void TimelineState::OnHotspotEnter(Hotspot& hotspot) {
    Highlight(hotspot, true);
}
void TimelineState::OnHotspotLeave(Hotspot& hotspot) {
    Highlight(hotspot, false);
}

void TimelineState::Highlight(const Hotspot& hotspot, bool on) {
    if (!mouseActionZones || hotspot.freewalk) return;
    for (const auto& item : activeInteractionsForMouse) {
        if (!item->Lists(&hotspot)) continue;
        if (item->selector) item->selector->Select(on);
        return;
    }
}

void TimelineState::DoPendingClicks() {
    const StateMachine::PendingClick click = *stateMachine_->pendingClick();
    // The tap is for what was under it, where the camera has moved since.
    const Vec3 point = stateMachine_->PendingClickPoint(cam());
    stateMachine_->ClearPendingClick();
    const auto hits = UiEvents::Get().Raycast(point);

    const auto answers = [&](const InteractionItem& item) {
        return item.swipeDirection == Hotspot::Direction::None && !item.waitsForItem() && FirstHit(item.hotspots, hits);
    };
    const bool fresh = Time::SecondsSince(click.time) <= pendingClickTime;
    InteractionItem* item = fresh ? FindItem(answers) : nullptr;
    // A tap that came while the state was busy is only a wish for what follows: it does not start again what was
    // running then, and once old it is forgotten, walk and all.
    if (click.whileBusy && ((item && item == click.during.get()) || !fresh)) return;
    if (item) {
        if (auto* clicks = StateMachine::clicks()) clicks->Good(point);
        DoInteraction(item);
    } else if (Node* button = fresh ? ButtonAt(hits, cam()) : nullptr) {
        // A button that the scene has put there since, such as one of the things to tap in a shot the camera has
        // just come to, takes the tap as if it had been pressed there.
        if (auto* clicks = StateMachine::clicks()) clicks->Good(point);
        UiHandler::Send(button, UiEventKind::Click,
                        PointerEvent{.position = Vec2(point), .pressPosition = Vec2(point)});
    } else if (Hotspot* ground = FirstHit(freewalkHotspots, hits); ground && freewalkControllable) {
        // A walk is never too old. It goes where the kept tap was, not where the ground was tapped last.
        TapOn(*ground, point);
    }
}

Vec3 TimelineState::WorldPointAt(Vec3 screenPoint) const {
    const Camera& camera = *Ref(cam());
    if (const auto hit = Physics::Raycast(camera.ScreenPointToRay(screenPoint), kRayLength)) return hit->point;
    return {Vec2(camera.ScreenToWorldPoint(screenPoint)), 0};
}

void TimelineState::WalkToPoint(Vec3 screenPoint) {
    Log::Info("Walk to point {}", Utils::Extensions::VectorText(screenPoint));
    freewalkControllable->WalkTo(WorldPointAt(screenPoint), nullptr);
}

/// Leads the character after the held pointer, and watches its way for movement rules until it stops.
Routine TimelineState::Freewalking() {
    std::optional<Vec3> last;
    while (input().MouseIsDown()) {
        const Vec3 point = WorldPointAt(input().mousePosition());
        const bool moved = !last || glm::distance(point, *last) > freewalkControllable->minMove;
        if (moved && receiveInput()) {
            // The first sample has no direction, so only an `Enter` rule can match it.
            if (CheckMovementInteractions(Normalized(point - last.value_or(point)))) {
                isCursorWalking = false;
                co_return;
            }
            freewalkControllable->WalkTo(point, nullptr);
            last = point;
            isCursorWalking = true;
        }
        co_await NextFrame();
    }

    isCursorWalking = false;
    while (freewalkControllable->autowalk()) {
        if (CheckMovementInteractions(Normalized(freewalkControllable->velocity()))) co_return;
        co_await NextFrame();
    }
}

ActionCommand TimelineState::getCursorCommand() const {
    if (!Controls::ControlsSettings::isMouse() || !receiveInput() || activeInteractionsForMouse.empty())
        return ActionCommand::NONE;
    if (hideMouseCursorOnDragFreewalk && freewalkControllable && isCursorWalking) return ActionCommand::HIDDEN;

    const auto hits = UiEvents::Get().Raycast(input().mousePosition());
    for (const auto& item : activeInteractionsForMouse) {
        if (const Hotspot* hotspot = FirstHit(item->hotspots, hits)) return CursorFor(*item, *hotspot);
    }
    return ActionCommand::NONE;
}

}  // namespace Tarnwick::PnC::States
