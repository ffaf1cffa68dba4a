#include "framework/ui/menus/settings/audio_settings_menu.h"

#include "framework/presentation/audio/audio_manager.h"
#include "framework/ui/play_state.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Tarnwick::UI::Menus {

PLATFORM_TYPE(AudioSettingsMenu, Menu);

void AudioSettingsMenu::Describe(Type<AudioSettingsMenu>& type) {
    type.Field("musicEmitter", &AudioSettingsMenu::musicEmitter)
        .Field("effectEmitter", &AudioSettingsMenu::effectEmitter);
}

void AudioSettingsMenu::Show(Callback back, bool immediate) {
    Menu::Show(std::move(back), immediate);
    musicEmitter->Play();
}

void AudioSettingsMenu::Hide(bool immediate) {
    Menu::Hide(immediate);
    musicEmitter->Stop();
    effectEmitter->Stop();
    // Before it is ready the manager has not read the stored volumes, and would write over them.
    if (auto* audio = Play::audioManager(); audio && audio->initialized()) audio->SaveSettings();
}

}  // namespace Tarnwick::UI::Menus
