/*
 * Writes an event as its two enum names, button first.
 */
#include "framework/input/input_event.h"

namespace Tarnwick::Controls {

std::string ToString(const InputEvent& event) {
    return EnumName(event.button) + " " + EnumName(event.eventType);
}

}  // namespace Tarnwick::Controls
