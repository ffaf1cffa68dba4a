#pragma once

#include "framework/core/prelude.h"

namespace Vesk::MiniGames::AnimalCalls {

/// `question` is the face of an icon that has not been chosen yet.
PLATFORM_ENUM(Animal, cat, owl, fox, pig, monkey, question, none);

}  // namespace Vesk::MiniGames::AnimalCalls
