#include "platform/ui/events/event_trigger.h"

#include <array>

#include "platform/scene/type.h"

namespace Platform {
namespace {

/// In the order of UiEventKind.
constexpr std::array kSignals{
    std::pair{"onEnter", &EventTrigger::onEnter},         std::pair{"onExit", &EventTrigger::onExit},
    std::pair{"onDown", &EventTrigger::onDown},           std::pair{"onUp", &EventTrigger::onUp},
    std::pair{"onClick", &EventTrigger::onClick},         std::pair{"onPrepareDrag", &EventTrigger::onPrepareDrag},
    std::pair{"onBeginDrag", &EventTrigger::onBeginDrag}, std::pair{"onDrag", &EventTrigger::onDrag},
    std::pair{"onEndDrag", &EventTrigger::onEndDrag},     std::pair{"onDrop", &EventTrigger::onDrop},
    std::pair{"onScroll", &EventTrigger::onScroll},       std::pair{"onSelect", &EventTrigger::onSelect},
    std::pair{"onDeselect", &EventTrigger::onDeselect},   std::pair{"onMove", &EventTrigger::onMove},
    std::pair{"onSubmit", &EventTrigger::onSubmit},       std::pair{"onCancel", &EventTrigger::onCancel},
};

auto SignalFor(UiEventKind kind) {
    return kSignals.at(static_cast<std::size_t>(kind)).second;
}

}  // namespace

PLATFORM_TYPE(EventTrigger, Component);

void EventTrigger::Describe(Type<EventTrigger>& type) {
    for (const auto& [name, signal] : kSignals) type.Field(name, signal);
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
