#pragma once

#include <string>

#include "framework/core/prelude.h"

namespace Tarnwick::Timeline::TimelineEvents {

/// The handler that an event cue's key has led to.
struct EventInvocationInfo {
    /// Converts the text to what the operation takes. What the handler throws is logged, and goes no further.
    void Invoke(bool hasArgument, const std::string& text) const;
    void Invoke(const Argument& argument) const;
    void InvokEnum(int value) const { Invoke(Argument(value)); }
    void InvokeNoArgs() const { Invoke(Argument()); }

    std::string Key;
    Ref<Component> TargetBehaviour;
    /// Null when the component has no such operation; invoking then does nothing.
    const OperationInfo* MethodInfo = nullptr;

private:
    void InvokeWithText(const std::string& text) const;
};

}  // namespace Tarnwick::Timeline::TimelineEvents
