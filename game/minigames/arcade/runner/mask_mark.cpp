/*
 * Registers the tag component, which has no behaviour of its own.
 */
#include "game/minigames/arcade/runner/mask_mark.h"

#include "platform/scene/type.h"

PLATFORM_TYPE(MaskMark, Platform::Component);
