/*
 * Edits an event's subscriptions by copying the handler list, changing the copy and swapping the
 * shared pointer. A handler whose owner died stops counting at once, but its entry stays until a
 * later Append sweeps it out.
 */
#include "platform/core/event.h"

#include <algorithm>

#include "platform/scene/type_info.h"

namespace Platform {

void BoundCall::operator()(const Argument& raised) const {
    if (!target || !operation) return;
    operation->invoke(*target, std::holds_alternative<std::monostate>(argument) ? raised : argument);
}

int EventBase::handlerCount() const {
    return handlers ? static_cast<int>(std::ranges::count_if(*handlers, &Handler::alive)) : 0;
}

void EventBase::Append(Handler handler) {
    auto next = handlers ? *handlers : std::vector<Handler>();
    std::erase_if(next, [](const Handler& old) { return !old.alive(); });
    next.push_back(std::move(handler));
    handlers = std::make_shared<const std::vector<Handler>>(std::move(next));
}

void EventBase::Erase(const Identity& identity) {
    if (!handlers) return;
    const auto latest = std::ranges::find(handlers->rbegin(), handlers->rend(), identity, &Handler::identity);
    if (latest == handlers->rend()) return;
    auto next = *handlers;
    // Turns the reverse position into an index: a match at index 1 of 3 gives rend - latest = 2,
    // less 1 is 1.
    next.erase(next.begin() + (handlers->rend() - latest - 1));
    handlers = std::make_shared<const std::vector<Handler>>(std::move(next));
}

void EventBase::EraseOwner(const void* owner) {
    if (!handlers) return;
    auto next = *handlers;
    std::erase_if(next, [owner](const Handler& handler) { return handler.identity.owner == owner; });
    handlers = std::make_shared<const std::vector<Handler>>(std::move(next));
}

void EventBase::RaiseBound(const Argument& raised) const {
    // Iterates over a copy, since a call may add to or clear `bound`, which would invalidate the
    // loop's iterators.
    for (const BoundCall& call : std::vector(bound)) call(raised);
}

}  // namespace Platform
