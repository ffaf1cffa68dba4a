#pragma once

#include <array>
#include <optional>

#include "platform/ui/events/pointer_event.h"

namespace Platform {

class UiEvents;
struct UiHit;

/// Turns the pointer's moves and buttons into UI events. A press gives `Down` and `PrepareDrag`; moving far enough
/// gives `BeginDrag` and `Drag`; the release gives `Up`, then `Click` or `Drop`, then `EndDrag`.
class PointerRouter {
public:
    void Update(UiEvents& events);

private:
    /// One button, from its press to its release.
    struct Press {
        Vec2 position{0, 0};
        Ref<Camera> camera;
        Ref<Node> pressed;
        Ref<Node> clickable;
        Ref<Node> draggable;
        bool dragging = false;
    };

    void Hover(Node* top);
    void Begin(Press& press, PointerButton button, const UiHit& hit);
    void Drag(Press& press, PointerButton button);
    void End(const Press& press, PointerButton button, Node* top);
    PointerEvent EventOf(const Press& press, PointerButton button) const;

    PointerEvent now;  ///< What all of this frame's events share.
    std::array<std::optional<Press>, 3> presses;
};

}  // namespace Platform
