/*
 * Registers Body2D as a type derived from BodyBase.
 */
#include "platform/physics/body_2d.h"

#include "platform/scene/type.h"

namespace Platform {

PLATFORM_TYPE(Body2D, BodyBase);

}  // namespace Platform
