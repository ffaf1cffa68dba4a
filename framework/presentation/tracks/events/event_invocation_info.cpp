/*
 * Calls the operation an event cue was matched to, turning the cue's text into the type the
 * operation declares. The text form picks a conversion and ends in the Argument form, which makes
 * the call.
 */
#include "framework/presentation/tracks/events/event_invocation_info.h"

#include "framework/presentation/tracks/events/primitive_extensions.h"

namespace Tarnwick::Timeline::TimelineEvents {

using Extensions::PrimitiveExtensions::ConvertToType;

void EventInvocationInfo::Invoke(bool hasArgument, const std::string& text) const {
    if (!MethodInfo) return;
    try {
        // Conversion happens inside the try too, so text that makes it throw a standard exception
        // is logged like a failing handler.
        hasArgument ? InvokeWithText(text) : InvokeNoArgs();
    } catch (const std::exception& error) {
        Log::Info("Exception while executing timeline event {} {}", MethodInfo->name, error.what());
    }
}

void EventInvocationInfo::Invoke(const Argument& argument) const {
    // Nothing is caught here, so direct callers see what the handler throws.
    if (MethodInfo) MethodInfo->invoke(*TargetBehaviour, argument);
}

void EventInvocationInfo::InvokeWithText(const std::string& text) const {
    using enum OperationInfo::Parameter;
    switch (MethodInfo->parameter) {
        // Enum values are written in the text as their numbers.
        case Enum: return InvokEnum(ConvertToType<int>(text));
        case Text: return Invoke(text);
        case Int: return Invoke(ConvertToType<int>(text));
        case Float: return Invoke(ConvertToType<float>(text));
        case Bool: return Invoke(ConvertToType<bool>(text));
        default: Log::Info("Could not parse argument value {} for method {}. Ignoring", text, MethodInfo->name);
    }
}

}  // namespace Tarnwick::Timeline::TimelineEvents
