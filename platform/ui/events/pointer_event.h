#pragma once

#include <vector>

#include "platform/input/elements.h"
#include "platform/scene/component.h"

namespace Platform {

class Camera;

PLATFORM_ENUM(UiEventKind, Enter, Exit, Down, Up, Click, PrepareDrag, BeginDrag, Drag, EndDrag, Drop, Scroll, Select,
              Deselect, Move, Submit, Cancel);

/// What goes with a UI event. Selection events, which have no pointer, use only `move` and `isStep`.
struct PointerEvent {
    PointerButton button = PointerButton::Primary;
    Vec2 position{0, 0};  ///< Screen pixels from the bottom left.
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
    Ref<Camera> pressCamera;         ///< The camera that showed what was pressed.
    Ref<Node> dragged;               ///< The node that takes this press's drag events.
    std::vector<Ref<Node>> hovered;  ///< The topmost node under the pointer, then its ancestors.
    float scroll = 0;

    Vec2 move{0, 0};      ///< The direction held. `Move` is sent in every frame that one is.
    bool isStep = false;  ///< Whether this `Move` is the first of a push, or one of its timed repeats.
};

/// A component that takes UI events. An event goes to the nearest node, from the one hit upwards, that has a handler
/// for its kind; `Enter` and `Exit` go to every node on that way.
class UiHandler : public Component {
public:
    /// The nearest node, from this one upwards, that takes this kind of event; null when none does.
    static Node* Receiver(Node* from, UiEventKind kind);
    /// Hands the event to the enabled handlers of one node, if there is one. What they throw is logged.
    static void Send(Node* node, UiEventKind kind, const PointerEvent& event);

    virtual bool Handles(UiEventKind kind) const = 0;
    virtual void Handle(UiEventKind kind, const PointerEvent& event) = 0;
};

}  // namespace Platform
