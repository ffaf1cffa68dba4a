/*
 * Defines button events as a pair of button and event type, with one template serving both pad and
 * mouse. Equality and hashing are provided together, so that the events can be keys in unordered
 * containers.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/core/prelude.h"

namespace Tarnwick::Controls {

PLATFORM_ENUM(EventType, OnClickDown, OnClickUp, OnPress, None);
PLATFORM_ENUM(GamepadButton, South, East, West, North, LShoulder, RShoulder, Joypad, AnySimpleButtons, None, JoypadLeft,
              JoypadRight, JoypadUp, JoypadDown, Menu);
PLATFORM_ENUM(MouseButton, Left);

/// Something that happened to a button.
template <typename T>
struct GenericInputEvent {
    T button{};
    EventType eventType{};

    static void Describe(Type<GenericInputEvent>& type) {
        type.Field("button", &GenericInputEvent::button).Field("eventType", &GenericInputEvent::eventType);
    }

    /// Only pad events are ever equal.
    bool operator==(const GenericInputEvent& other) const {
        // A mouse event does not even equal itself, so a lookup by one in an unordered container
        // finds nothing.
        return std::is_same_v<T, GamepadButton> && button == other.button && eventType == other.eventType;
    }

    // Works in unsigned arithmetic, where overflow wraps instead of being undefined. Button value
    // 0 with event value 1 gives 396884513.
    std::int32_t Hash() const {
        constexpr std::uint32_t kSeed = 396884512;
        constexpr auto kFactor = static_cast<std::uint32_t>(-1521134295);
        return static_cast<std::int32_t>(kSeed + static_cast<std::uint32_t>(button) * kFactor +
                                         static_cast<std::uint32_t>(eventType));
    }
};

using InputEvent = GenericInputEvent<GamepadButton>;
using MouseInputEvent = GenericInputEvent<MouseButton>;

/// For example "South OnClickDown".
std::string ToString(const InputEvent& event);

}  // namespace Tarnwick::Controls

template <typename T>
struct std::hash<Tarnwick::Controls::GenericInputEvent<T>> {
    std::size_t operator()(const Tarnwick::Controls::GenericInputEvent<T>& event) const {
        // Going through 32 unsigned bits keeps a negative hash from being sign-extended in a wider
        // `size_t`.
        return static_cast<std::uint32_t>(event.Hash());
    }
};
