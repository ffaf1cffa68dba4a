#pragma once

#include <string>
#include <string_view>

#include "framework/core/prelude.h"

namespace Platform {
class Animator;
}

namespace Tarnwick::Utils {

namespace AnimatorUtils {
bool HasParameter(const Animator& animator, std::string_view parameter);
}

namespace GeneralHelper {
/// "/Root/Child/Node"
std::string GetPath(const Node& node);
}  // namespace GeneralHelper

/// Reaches an object's operations by name, through the type table.
namespace SysReflectionUtil {
/// False when it has no such operation without arguments.
bool Invoke(Object& object, std::string_view methodName);
void DumpMethodInfo(const Object& object);
}  // namespace SysReflectionUtil

}  // namespace Tarnwick::Utils
