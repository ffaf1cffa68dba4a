#pragma once

#include "platform/core/event.h"
#include "platform/ui/events/pointer_event.h"

namespace Platform {

/// Passes a node's UI events on to whoever listens, in code or in the scene.
class EventTrigger : public UiHandler {
public:
    using Signal = Event<const PointerEvent&>;

    static void Describe(Type<EventTrigger>& type);

    /// The node's trigger, added if it has none.
    static EventTrigger& Of(Node& node);

    Signal onEnter, onExit, onDown, onUp, onClick;
    Signal onPrepareDrag, onBeginDrag, onDrag, onEndDrag, onDrop, onScroll;
    Signal onSelect, onDeselect, onMove, onSubmit, onCancel;

    /// True for the kinds that have a listener, so that the others reach the nodes above.
    bool Handles(UiEventKind kind) const override;
    void Handle(UiEventKind kind, const PointerEvent& event) override;

protected:
    virtual void OnPointerEnter(const PointerEvent& event) { onEnter(event); }
    virtual void OnPointerExit(const PointerEvent& event) { onExit(event); }
};

}  // namespace Platform
