#include "platform/ui/events/pointer_event.h"

#include "platform/core/log.h"

namespace Platform {
namespace {

std::vector<Ref<UiHandler>> HandlersOn(const Node& node, UiEventKind kind) {
    std::vector<Ref<UiHandler>> handlers;
    for (UiHandler* handler : node.GetAll<UiHandler>()) {
        if (handler->activeAndEnabled() && handler->Handles(kind)) handlers.emplace_back(handler);
    }
    return handlers;
}

}  // namespace

Node* UiHandler::Receiver(Node* from, UiEventKind kind) {
    while (from && HandlersOn(*from, kind).empty()) from = from->parent();
    return from;
}

void UiHandler::Send(Node* node, UiEventKind kind, const PointerEvent& event) {
    if (!node) return;
    for (const Ref<UiHandler>& handler : HandlersOn(*node, kind)) {
        try {
            if (handler) handler->Handle(kind, event);
        } catch (const std::exception& error) {
            Log::Error("{}: {}", node->path(), error.what());
        }
    }
}

}  // namespace Platform
