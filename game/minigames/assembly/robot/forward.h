/*
 * Declares classes by name alone, so that headers can hold references to them without including
 * their definitions; a source file that calls their members has to include the real headers.
 */
#pragma once

// The classes that the robot puzzle's headers only hold.

#include "framework/core/declarations.h"

// clang-format off
namespace Platform {
class Canvas; class CanvasGroup; class Collider; class Collider2D; class Image; class Rope; class SoundEmitter;
}
namespace Tarnwick::Buttons { class ButtonRaycast; }
namespace Tarnwick::Controls { class GamePadCursor; class IDragSlot; }

namespace Vesk::MiniGames::Ikea {
// The nested namespaces are opened here because a class can only be declared within its own, and
// the using lines below need those declarations to come first.
class IkeaBookController; class IkeaControl; class IkeaLevel; class IkeaMinigame; class WorkBench;
namespace Parts { class CircuitBox; class Container; class IkeaPart; class IkeaPartPosition; class Tool; }
namespace States { class IkeaState; }
namespace UI { class IkeaButton; class IkeaPanel; }

namespace Controls = Tarnwick::Controls;
using Parts::IkeaPart;
using Tarnwick::ClipRefs::ClipRef;
}  // namespace Vesk::MiniGames::Ikea
// clang-format on
