#pragma once

// What the headers of the HUD, the hints and the menus only hold, beyond the framework's common declarations.

#include "framework/core/declarations.h"
#include "framework/input/action_command.h"
#include "framework/input/input_layer.h"
#include "framework/input/input_scheme.h"

namespace Platform {
class Animator;
class Button;
class CanvasGroup;
class Dropdown;
class EventTrigger;
class Image;
class InputPlayer;
class Puppet;
class Scene;
class Selectable;
class Slider;
class SoundEmitter;
class TextField;
class Toggle;
}  // namespace Platform

namespace Tarnwick::Controls {
class GamepadActionButtonDelayed;
}

namespace Tarnwick::Map {
class MapPopup;
}

namespace Tarnwick::PnC::Area {
class ActionZoneSelector;
}

namespace Tarnwick::UI {
class CanvasGroupFader;
class NavigationGroup;

using Controls::ActionCommand;
using Controls::ControlsSettings;
using Controls::InputLayer;
using Settings::InputScheme;
}  // namespace Tarnwick::UI

namespace Tarnwick::HUD {
using Controls::ActionCommand;
using Controls::ControlsSettings;
using Controls::InputLayer;
using Settings::InputScheme;
}  // namespace Tarnwick::HUD

namespace Tarnwick::Hints {
class HintPreviewScreen;
class HintView;

using Controls::ActionCommand;
using Controls::ControlsSettings;
using Controls::InputLayer;
}  // namespace Tarnwick::Hints
