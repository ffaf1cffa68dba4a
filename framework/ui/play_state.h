#pragma once

#include <vector>

#include "framework/ui/forward.h"

/// Short questions about how the game is being played. Each has an answer even when the service behind it is gone, as
/// it is while a scene is taken down.
namespace Tarnwick::Play {

using Controls::InputLayer;
using Settings::InputScheme;

Controls::InputControllerManager* input();
InputScheme scheme();
void setScheme(InputScheme scheme);

InputLayer topLayer();
/// Whether the top input layer is one of `mask`.
bool OnLayer(InputLayer mask);
void PushLayer(InputLayer layer);
void PopLayer(InputLayer layer);

/// True also in a scene that runs without the game's settings.
bool inDebugMode();
void EnterDebugMode();
/// Whether the loading cover is up.
bool isLoading();

// From the scene's registry; each may be null.
HUD::Hud* hud();
PnC::Inventory::Inventory* inventory();
Audio::AudioManager* audioManager();

/// The active state of each of the scene's machines that has one.
std::vector<PnC::States::TimelineState*> activeStates();
bool AnyState(bool PnC::States::TimelineState::* flag);
bool EveryState(bool PnC::States::TimelineState::* flag);

}  // namespace Tarnwick::Play
