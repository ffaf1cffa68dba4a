/*
 * Compares the pointer with the previous update and sends the differences as UI events. Each
 * `Update` refreshes `now`, the base of every event, then settles the hover, then steps each
 * button through `Begin`, `Drag` and `End`. A press keeps the receivers found when it began, so
 * drags and the release reach those nodes even after the pointer has left them.
 */
#include "platform/ui/events/pointer_router.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/events/ui_events.h"

namespace Platform {
namespace {

using enum UiEventKind;

constexpr float kDragThreshold = 10;  // reference pixels

bool Holds(const std::vector<Ref<Node>>& nodes, const Node* node) {
    return std::ranges::any_of(nodes, [node](const Ref<Node>& each) { return each == node; });
}

}  // namespace

void PointerRouter::Update(UiEvents& events) {
    // The delta needs the old position, so it is taken before the next line replaces that.
    now.delta = Input::pointerPosition() - now.position;
    now.position = Input::pointerPosition();
    now.scroll = Input::wheel();
    // Without a pointer nothing is hit: hovered nodes get `Exit`, and a release gives neither
    // `Click` nor `Drop`.
    const std::vector<UiHit> hits = Input::pointerIsPresent() ? events.Raycast(now.position) : std::vector<UiHit>();
    const UiHit hit = hits.empty() ? UiHit() : hits.front();

    Hover(hit.node);
    for (std::size_t i = 0; i < presses.size(); ++i) {
        const auto button = static_cast<PointerButton>(i);
        const ButtonState state = Input::pointerButton(button);
        std::optional<Press>& press = presses[i];
        if (state.pressed) {
            // A press anywhere but on the selection clears it; a selectable then selects itself.
            if (UiHandler::Receiver(hit.node, Select) != events.selected()) events.Select(nullptr);
            Begin(press.emplace(Press{}), button, hit);
        } else if (press) {
            Drag(*press, button);
            // The slot is emptied before the handlers run. Movement in the release frame has
            // already gone through `Drag`.
            if (!state.held) End(*std::exchange(press, std::nullopt), button, hit.node);
        }
    }
    if (now.scroll != 0) UiHandler::Send(UiHandler::Receiver(hit.node, Scroll), Scroll, now);
}

// Nodes in both chains get nothing: moving between two buttons on one panel sends `Exit` and
// `Enter` to the buttons, not to the panel.
void PointerRouter::Hover(Node* top) {
    const std::vector<Ref<Node>> before = std::exchange(now.hovered, {});
    for (Node* node = top; node; node = node->parent()) now.hovered.emplace_back(node);

    for (const Ref<Node>& node : before) {
        if (!Holds(now.hovered, node)) UiHandler::Send(node, Exit, now);
    }
    for (const Ref<Node>& node : now.hovered) {
        if (!Holds(before, node)) UiHandler::Send(node, Enter, now);
    }
}

void PointerRouter::Begin(Press& press, PointerButton button, const UiHit& hit) {
    press.position = now.position;
    press.camera = hit.camera;
    press.clickable = UiHandler::Receiver(hit.node, Click);
    press.draggable = UiHandler::Receiver(hit.node, UiEventKind::Drag);
    press.pressed = UiHandler::Receiver(hit.node, Down);
    // A node that takes only `Up` still has to hear of the release.
    if (!press.pressed) press.pressed = UiHandler::Receiver(hit.node, Up);

    const PointerEvent event = EventOf(press, button);
    UiHandler::Send(press.pressed, Down, event);
    UiHandler::Send(press.draggable, PrepareDrag, event);
}

void PointerRouter::Drag(Press& press, PointerButton button) {
    if (!press.draggable || now.delta == Vec2(0)) return;
    const PointerEvent event = EventOf(press, button);
    if (!press.dragging) {
        // Measured from the press, not from the last frame, so a slow drag gets there too.
        if (glm::distance(now.position, press.position) < Input::FromReference(kDragThreshold)) return;
        press.dragging = true;
        UiHandler::Send(press.draggable, BeginDrag, event);
        // A drag that belongs to another node takes the press away.
        if (press.pressed != press.draggable) UiHandler::Send(std::exchange(press.pressed, nullptr), Up, event);
        // A click survives a drag only on the node that is itself dragged.
        if (press.clickable != press.draggable) press.clickable = nullptr;
    }
    UiHandler::Send(press.draggable, UiEventKind::Drag, event);
}

void PointerRouter::End(const Press& press, PointerButton button, Node* top) {
    const PointerEvent event = EventOf(press, button);
    UiHandler::Send(press.pressed, Up, event);
    // Receivers are compared, not hit nodes, so a press on a button's icon and a release on its
    // text still click. A click rules out a `Drop`.
    if (press.clickable && press.clickable == UiHandler::Receiver(top, Click)) {
        UiHandler::Send(press.clickable, Click, event);
    } else if (press.dragging) {
        UiHandler::Send(UiHandler::Receiver(top, Drop), Drop, event);
    }
    if (press.dragging) UiHandler::Send(press.draggable, EndDrag, event);
}

PointerEvent PointerRouter::EventOf(const Press& press, PointerButton button) const {
    PointerEvent event = now;
    event.button = button;
    event.pressPosition = press.position;
    event.pressCamera = press.camera;
    event.dragged = press.draggable;
    return event;
}

}  // namespace Platform
