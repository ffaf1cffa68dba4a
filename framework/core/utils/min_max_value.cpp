/*
 * Describes the limits and the number as fields bound straight to the members, bypassing `setVal`.
 */
#include "framework/core/utils/min_max_value.h"

#include "platform/scene/type.h"

namespace Tarnwick::Utils {

void MinMaxValue::Describe(Type<MinMaxValue>& type) {
    type.Field("min", &MinMaxValue::min).Field("max", &MinMaxValue::max).Field("val", &MinMaxValue::val_);
}

}  // namespace Tarnwick::Utils
