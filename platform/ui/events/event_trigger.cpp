#include "platform/ui/events/event_trigger.h"

#include <array>

#include "platform/scene/type.h"

namespace Platform {
namespace {

/// In the order of UiEventKind.
constexpr std::array kSignals{
    &EventTrigger::onEnter,    &EventTrigger::onExit,        &EventTrigger::onDown,      &EventTrigger::onUp,
    &EventTrigger::onClick,    &EventTrigger::onPrepareDrag, &EventTrigger::onBeginDrag, &EventTrigger::onDrag,
    &EventTrigger::onEndDrag,  &EventTrigger::onDrop,        &EventTrigger::onScroll,    &EventTrigger::onSelect,
    &EventTrigger::onDeselect, &EventTrigger::onMove,        &EventTrigger::onSubmit,    &EventTrigger::onCancel};

auto SignalFor(UiEventKind kind) {
    return kSignals.at(static_cast<std::size_t>(kind));
}

}  // namespace

PLATFORM_TYPE(EventTrigger, Component);

void EventTrigger::Describe(Type<EventTrigger>& type) {
    for (const UiEventKind kind : EnumValues<UiEventKind>()) type.Field("on" + EnumName(kind), SignalFor(kind));
}

EventTrigger& EventTrigger::Of(Node& node) {
    auto* trigger = node.Get<EventTrigger>();
    return trigger ? *trigger : node.Add<EventTrigger>();
}

bool EventTrigger::Handles(UiEventKind kind) const {
    return kind == UiEventKind::Enter || kind == UiEventKind::Exit || !(this->*SignalFor(kind)).empty();
}

void EventTrigger::Handle(UiEventKind kind, const PointerEvent& event) {
    switch (kind) {
        case UiEventKind::Enter: return OnPointerEnter(event);
        case UiEventKind::Exit: return OnPointerExit(event);
        default: return (this->*SignalFor(kind))(event);
    }
}

}  // namespace Platform
