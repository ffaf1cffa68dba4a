#pragma once

/// The global pause of the scene's timelines and clips. Only what was playing is resumed.
namespace Tarnwick::Utils::Pauser {

/// Survives scene loads.
bool isPaused();
/// Does nothing when the value is already in force.
void Pause(bool value);
void PauseAllTimelines(bool value);

}  // namespace Tarnwick::Utils::Pauser
