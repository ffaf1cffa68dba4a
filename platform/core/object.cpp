/*
 * Makes the exception for following a null Ref, taking the T* type and naming its target type.
 */
#include "platform/core/object.h"

#include <stdexcept>

#include "platform/scene/type_info.h"

namespace Platform {

void ThrowNullReference(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();  // the star
    throw std::logic_error("followed a null reference to a " + name);
}

}  // namespace Platform
