/*
 * Forward-declares platform and framework classes, grouped by namespace, so that a header can hold
 * references to them without including their definitions. It also brings in the prelude, which
 * headers that include this one rely on for names such as Component. A source file that reaches
 * into one of these types includes the defining header itself.
 */
#pragma once

// The classes that the framework's areas refer to across their borders, declared for headers that only hold them.

#include "framework/core/prelude.h"

// clang-format off
namespace Platform {
// Each name must stand in the namespace of its definition, or it declares a separate type that is
// never completed. Until the definition is included, a type declared here cannot be a base class
// or have its members used.
class Camera; class Data; class Label; class LoadContext; class Material; class NavSurface; class ParticleEmitter;
class Renderer; class Sprite; class SpriteRenderer; struct PostProfile;
}  // namespace Platform

namespace Tarnwick {
namespace Audio { class AudioManager; }
namespace Cam { class PopupCam; }
namespace ClipRefs { class ClipRef; class FlimmerClipRef; }
namespace Components { class MiniGame; class ReferenceHelper; }
namespace Controls { class AControls; class ControlsSettings; class InputControllerManager; }
namespace AnimationEffects { class ClicksEmitter; }
namespace Flimmers { class FlimmerAnimatorLayerChanger; }
namespace Hints { class HintManager; }
namespace HUD { class CinematicBlack; class Hud; class InventoryHudButton; struct HudImageBank; }
namespace Loader { class Loader; }
namespace PnC { struct InputButtonImageBank; }
namespace PnC::Area { class ActionZone; class ActionZonesManager; class Hotspot; }
namespace PnC::Controllables { class CharacterMarker; class Controllable; }
namespace PnC::GameEvents { class GameEvent; class GameEventsMan; }
namespace PnC::Interactions { class Interaction; class InteractionItem; }
namespace PnC::Inventory {
class Inventory; class InventoryItem; class InventoryItemAccumulative; class InventoryUseEffects; class InventoryView;
}
namespace PnC::States { class StateMachine; class TimelineState; }
namespace PostProcessing { class PostProcessMan; }
namespace Save { class GameData; }
namespace Settings { class UserSettings; }
namespace Timeline { class TimelineController; class TimeMachineBehaviour; }
namespace UI { class Fader; class Selector; }
namespace Utils { class SceneLoader; }
}  // namespace Tarnwick
// clang-format on
