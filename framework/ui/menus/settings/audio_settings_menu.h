#pragma once

#include "framework/ui/menus/menu.h"

namespace Tarnwick::UI::Menus {

/// The volumes. Music plays while it is open, and closing it stores them.
class AudioSettingsMenu : public Menu {
public:
    static void Describe(Type<AudioSettingsMenu>& type);

    Ref<SoundEmitter> musicEmitter;
    Ref<SoundEmitter> effectEmitter;

    void Show(Callback back, bool immediate) override;
    void Hide(bool immediate) override;
};

}  // namespace Tarnwick::UI::Menus
