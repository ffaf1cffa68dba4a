#pragma once

#include <string>
#include <string_view>

#include "platform/scene/type_info.h"

/// Turns the text on an event cue into an argument.
namespace Tarnwick::Timeline::TimelineEvents::Extensions::PrimitiveExtensions {

/// For `bool`, `int`, `float` and `std::string`. Text that does not parse gives the type's zero.
template <class T>
T ConvertToType(std::string_view text);

bool IsValidAsType(std::string_view text, Platform::OperationInfo::Parameter type);

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase);

}  // namespace Tarnwick::Timeline::TimelineEvents::Extensions::PrimitiveExtensions
