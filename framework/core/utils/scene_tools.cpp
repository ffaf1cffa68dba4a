/*
 * Small helpers that question an animator, give a node's path with a leading slash, and call or
 * list an object's operations by name. The last two rely on registered type information and do
 * nothing to an object without it.
 */
#include "framework/core/utils/scene_tools.h"

#include <array>

#include "platform/animation/animator.h"
#include "platform/scene/type_info.h"

namespace Tarnwick::Utils {
namespace {

/// In the order of `OperationInfo::Parameter`.
constexpr std::array kParameterNames{"", "bool", "int", "float", "text", "enumeration", "object", "number"};

}  // namespace

bool AnimatorUtils::HasParameter(const Animator& animator, std::string_view parameter) {
    return animator.Has(parameter);
}

std::string GeneralHelper::GetPath(const Node& node) {
    return "/" + node.path();
}

// True means the operation was found and called, with no argument; an unregistered type or unknown
// name gives false.
bool SysReflectionUtil::Invoke(Object& object, std::string_view methodName) {
    const TypeInfo* type = TypeInfo::Of(object);
    const OperationInfo* operation = type ? type->FindOperation(methodName, false) : nullptr;
    if (operation) operation->invoke(object, {});
    return operation != nullptr;
}

void SysReflectionUtil::DumpMethodInfo(const Object& object) {
    const TypeInfo* type = TypeInfo::Of(object);
    if (!type) return;
    std::string text = fmt::format("METHODS FOR : {}", type->name());
    for (const OperationInfo* operation : type->operations()) {
        const auto parameter = static_cast<std::size_t>(operation->parameter);
        // `at` throws for a parameter kind beyond the table, so a new kind needs its name added
        // there.
        text += fmt::format("\nFunction :{}({})", operation->name, kParameterNames.at(parameter));
    }
    Log::Info("{}", text);
}

}  // namespace Tarnwick::Utils
