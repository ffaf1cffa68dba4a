/*
 * Turns the touches found in a step into notices to listeners. The pairs kept from the last report
 * are compared with the new ones: those now missing have ended, those in both stay, and the rest
 * begin. A pair is told from both sides, and whether its colliders are still live is checked again
 * just before, as listeners can change the scene.
 */
#include "platform/physics/simulation/touches.h"

#include <utility>

#include "platform/core/log.h"

namespace Platform {
namespace {

using Notice = void (ContactListener::*)(const Contact&);

bool IsLive(const Touch& touch) {
    return touch.first && touch.first->activeAndEnabled() && touch.second && touch.second->activeAndEnabled();
}

bool IsAmong(const std::vector<Touch>& touches, const Touch& touch) {
    return std::ranges::any_of(touches, [&](const Touch& other) { return other.IsSamePair(touch); });
}

void Tell(const Node& node, Notice notice, const Contact& contact) {
    for (ContactListener* listener : node.GetAll<ContactListener>()) {
        const auto& component = dynamic_cast<const Component&>(*listener);
        // A listener told earlier may have destroyed this one or switched it off.
        if (component.destroyed() || !component.activeAndEnabled()) continue;
        try {
            (listener->*notice)(contact);
        } catch (const std::exception& error) {
            Log::Error("{}: {}", component.ToString(), error.what());
        }
    }
}

void TellSide(Notice notice, const Contact& contact) {
    if (contact.own.destroyed() || contact.other.destroyed()) return;
    const BodyBase* body = contact.own.body();
    Tell(contact.own.node(), notice, contact);
    // A collider on its body's own node is told once, not twice.
    if (body && !body->destroyed() && &body->node() != &contact.own.node()) Tell(body->node(), notice, contact);
}

void TellBoth(const Touch& touch, Notice contact, Notice overlap) {
    // An earlier listener may have put either away.
    if (!IsLive(touch)) return;
    ColliderBase& first = *touch.first;
    ColliderBase& second = *touch.second;
    TellSide(touch.overlap ? overlap : contact, {first, second, touch.relativeVelocity});
    TellSide(touch.overlap ? overlap : contact, {second, first, -touch.relativeVelocity});
}

}  // namespace

// A pair matches either way round, but a solid collider turned into a trigger makes a new pair:
// the contact ends and an overlap begins.
bool Touch::IsSamePair(const Touch& other) const {
    const bool straight = first.get() == other.first.get() && second.get() == other.second.get();
    const bool crossed = first.get() == other.second.get() && second.get() == other.first.get();
    return overlap == other.overlap && (straight || crossed);
}

void Touches::Report(const std::vector<Touch>& found) {
    const std::vector<Touch> before = std::exchange(known, {});
    for (const Touch& touch : found) {
        // The first of several equal touches is kept, with its velocity.
        if (!IsAmong(known, touch)) known.push_back(touch);
    }
    for (const Touch& touch : before) {
        if (!IsAmong(known, touch)) TellBoth(touch, &ContactListener::OnContactEnd, &ContactListener::OnOverlapEnd);
    }
    for (const Touch& touch : known) {
        if (IsAmong(before, touch)) {
            TellBoth(touch, &ContactListener::OnContactStay, &ContactListener::OnOverlapStay);
        } else {
            TellBoth(touch, &ContactListener::OnContactBegin, &ContactListener::OnOverlapBegin);
        }
    }
    // Without this, a pair switched off by a listener and on again before the next step would be
    // told that it stayed, not that it began.
    std::erase_if(known, [](const Touch& touch) { return !IsLive(touch); });
}

}  // namespace Platform
