#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/sound_bus.h"
#include "platform/audio/sound_instance.h"

/// The sound service. Sounds keep true time, on the unscaled clock, whether or not there is a device to hear them on.
namespace Platform::Sounds {

/// True for as long as an engine runs, also without a sound device.
bool ready();

/// Loads "sounds/NAME.yaml" and, in the background, its samples. Playing one of its events also loads a bank.
void LoadBank(std::string_view name);
/// Stops the bank's instances and frees its samples.
void UnloadBank(std::string_view name);
bool IsBankLoaded(std::string_view name);
bool anyBankLoading();

/// Null when no bank has the event. The result holds for the whole run.
const SoundEvent* FindEvent(std::string_view name);
/// Seconds that the event's first take lasts; 0 for an unknown one.
double LengthOf(std::string_view name);

/// An instance that has not started. Release it when done. An unknown name logs an error and gives an invalid handle.
SoundInstance Create(std::string_view name);
/// Plays the event to its end with no further care.
SoundInstance PlayOnce(std::string_view name, Node* source = nullptr, float volume = 1);

/// For tests: from now on each frame mixes its share of sound into memory.
void StartCapture();
/// What has been mixed since the last call: left and right in turn, `kCaptureRate` pairs a second.
std::vector<float> TakeCapture();
inline constexpr int kCaptureRate = 32000;

}  // namespace Platform::Sounds
