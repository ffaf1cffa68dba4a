/*
 * Waits for one fresh movement on the wanted controller and turns it into a binding in the
 * player's map. Start stores the request, and each Poll looks the player, map and controller up
 * again by id, asks FindMovedElement for a movement and lets Bind write it. A request is in force
 * exactly while `context` holds a value, so the private helpers, which read it unchecked, may run
 * only from Poll after its guard.
 */
#include "platform/input/mapping/input_mapper.h"

#include <cmath>

#include "platform/input/elements.h"
#include "platform/input/input_player.h"
#include "platform/time/time.h"

namespace Platform {
namespace {

constexpr float kMovedValue = 0.7f;

// True only in the frame that crosses the threshold: from 0.5 to 0.8 counts, 0.8 held for a second
// frame does not. A button already down when listening starts must be released and pressed again.
bool JustMoved(const Controller& controller, Element element) {
    return std::abs(controller.value(element)) > kMovedValue &&
           std::abs(controller.previousValue(element)) <= kMovedValue;
}

bool IsPrimaryButton(Element element) {
    return element == Element{ElementType::Button, static_cast<int>(PointerButton::Primary)};
}

bool IsMouseMotion(Element element) {
    return element.type == ElementType::Axis && element.index != static_cast<int>(PointerAxis::Wheel);
}

}  // namespace

void InputMapper::Start(const Context& wanted) {
    Stop();
    context = wanted;
    startTime = Time::unscaledNow();
}

// The context is cleared before the event, so a handler sees `isListening()` false and may call
// Start again. With nothing in force no event is raised.
void InputMapper::Stop() {
    if (context) {
        context.reset();
        onStopped();
    }
}

void InputMapper::Poll() {
    if (!context) {
        return;
    }
    InputPlayer* player = InputPlayer::Find(context->playerId);
    const MapKey key = context->map;
    ControllerMap* map = player != nullptr ? player->maps().Find(key) : nullptr;
    const Controller* controller =
        map != nullptr ? player->FindController(key.controllerType, key.controllerId) : nullptr;
    // The time-out is tested before the movement: with a timeout of 5, a press first seen 5
    // seconds after Start is dropped.
    if (controller == nullptr || (timeout > 0 && Time::unscaledNow() - startTime >= timeout)) {
        Stop();
    } else if (const auto moved = FindMovedElement(*controller)) {
        onInputMapped(*map, Bind(*map, *moved));
        Stop();
    }
}

std::optional<Binding> InputMapper::FindMovedElement(const Controller& controller) const {
    const bool isMouse = controller.type == ControllerType::Mouse;
    const bool wantsWholeAxis = context->actionRange == AxisRange::Full;
    for (const Element element : ElementsOf(controller.type)) {
        const bool isAxis = element.type == ElementType::Axis;
        const bool reserved = isMouse && (IsPrimaryButton(element) || (ignoreMouseMotion && IsMouseMotion(element)));
        if (reserved || (wantsWholeAxis && wholeAxesOnly && !isAxis) || !JustMoved(controller, element)) {
            continue;
        }
        Binding binding{.actionId = context->actionId, .element = element};
        binding.negative = context->actionRange == AxisRange::Negative;
        // Half an axis was asked for, so the direction of the push picks the half: a value of -0.9
        // gives Negative.
        if (isAxis && !wantsWholeAxis) {
            binding.elementRange = controller.value(element) > 0 ? AxisRange::Positive : AxisRange::Negative;
        }
        return binding;
    }
    return std::nullopt;
}

Binding InputMapper::Bind(ControllerMap& map, Binding binding) const {
    const Binding* found = map.Find(context->bindingToReplace);
    // Copied, because the changes to the map below could invalidate `found`.
    const std::optional<Binding> replaced = found != nullptr ? std::optional(*found) : std::nullopt;

    // Only like is swapped for like: a button is no use to an action that needs a whole axis.
    const auto isWholeAxis = [](const Binding& b) {
        return b.element.type == ElementType::Axis && b.elementRange == AxisRange::Full;
    };
    // Walks a copy of the bindings, as the body replaces and removes entries in the map itself.
    for (Binding other : std::vector(map.bindings())) {
        if (other.id == context->bindingToReplace || !other.ConflictsWith(binding)) {
            continue;
        }
        // With A on X and B on Y, giving Y to A leaves B on X.
        if (swapConflicts && replaced && isWholeAxis(other) == isWholeAxis(*replaced)) {
            other.element = replaced->element;
            other.elementRange = replaced->elementRange;
            map.Replace(other);
        } else {
            map.Remove(other.id);
        }
    }

    if (!replaced) {
        return map.Add(binding);
    }
    // The new binding takes over the old id, so whoever remembers that id still finds the action's
    // binding.
    binding.id = replaced->id;
    map.Replace(binding);
    return binding;
}

}  // namespace Platform
