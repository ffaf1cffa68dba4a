#include "platform/ui/events/navigation_router.h"

#include "platform/input/input_player.h"
#include "platform/time/time.h"
#include "platform/ui/events/ui_events.h"

namespace Platform {
namespace {

constexpr float kDeadZone = 0.5f;
constexpr double kFirstRepeat = 0.5;  // seconds
constexpr double kLaterRepeats = 0.12;

/// Only the stronger axis, and nothing inside the dead zone.
Vec2 HeldMove(const InputPlayer& player) {
    const Vec2 stick{player.axis("UIHorizontal"), player.axis("UIVertical")};
    const Vec2 move = std::abs(stick.x) > std::abs(stick.y) ? Vec2(stick.x, 0) : Vec2(0, stick.y);
    return glm::length(move) >= kDeadZone ? move : Vec2(0);
}

}  // namespace

void NavigationRouter::Update(UiEvents& events) {
    const InputPlayer* player = InputPlayer::Find();
    if (!player) return;

    PointerEvent event;
    event.move = HeldMove(*player);
    event.isStep = IsStep(glm::sign(event.move));
    if (event.move != Vec2(0)) UiHandler::Send(events.selected(), UiEventKind::Move, event);
    if (player->button("UISubmit").pressed) UiHandler::Send(events.selected(), UiEventKind::Submit, event);
    if (player->button("UICancel").pressed) UiHandler::Send(events.selected(), UiEventKind::Cancel, event);
}

bool NavigationRouter::IsStep(Vec2 direction) {
    const bool isNewPush = std::exchange(heldDirection, direction) != direction;
    if (!isNewPush && Time::unscaledNow() < nextStepTime) return false;
    nextStepTime = Time::unscaledNow() + (isNewPush ? kFirstRepeat : kLaterRepeats);
    return true;
}

}  // namespace Platform
