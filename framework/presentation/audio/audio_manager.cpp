/*
 * Describes an abstract component: its operations point to pure virtual methods, so a call through
 * them reaches the override in the concrete class.
 */
#include "framework/presentation/audio/audio_manager.h"

#include "platform/scene/type.h"

namespace Tarnwick::Audio {

void AudioManager::Describe(Type<AudioManager>& type) {
    type.Field("commonBanksDirect", &AudioManager::commonBanksDirect)
        .Operation("SaveSettings", &AudioManager::SaveSettings)
        .Operation("SetPause", &AudioManager::SetPause);
}
PLATFORM_TYPE(AudioManager, Component);

}  // namespace Tarnwick::Audio
