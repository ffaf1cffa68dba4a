#pragma once

#include "platform/scene/component.h"

/// Tags one of the marks that scroll past in the chase.
class MaskMark : public Platform::Component {};
