/*
 * Looks a bus up by its path in the engine's `BusTree` on each call, so a `SoundBus` holds no
 * volume itself.
 */
#include "platform/audio/sound_bus.h"

#include <algorithm>

#include "platform/audio/bus_tree.h"
#include "platform/core/engine.h"

namespace Platform {

bool SoundBus::IsUnderChannel(std::string_view path) {
    // Without a slash the whole path is compared; "ambience/deep" is compared as "ambience".
    return std::ranges::count(BusTree::kChannels, path.substr(0, path.find('/'))) > 0;
}

void SoundBus::ResetBelowChannels() {
    Engine::Get<BusTree>().ResetBelowChannels();
}

bool SoundBus::valid() const {
    return Engine::Get<BusTree>().Find(path) != nullptr;
}

float SoundBus::volume() const {
    const float* volume = Engine::Get<BusTree>().Find(path);
    return volume ? *volume : 0;
}

void SoundBus::setVolume(float volume) const {
    // The comparison also turns NaN into 0.
    if (float* stored = Engine::Get<BusTree>().Find(path)) *stored = volume > 0 ? volume : 0;
}

}  // namespace Platform
