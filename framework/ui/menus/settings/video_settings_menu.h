#pragma once

#include <string>
#include <vector>

#include "framework/ui/menus/menu.h"
#include "platform/render/screen.h"

namespace Tarnwick::UI::Menus {

/// The entries of a list of screen modes.
std::vector<std::string> ModeNames(const std::vector<ScreenMode>& modes);

/// The screen mode and the post-processing switch. It restores the stored mode when its scene starts.
class VideoSettingsMenu : public Menu {
public:
    static void Describe(Type<VideoSettingsMenu>& type);

    Ref<Dropdown> resolutionDropdown;
    Ref<Toggle> postToggle;

    void Show(Callback back, bool immediate) override;
    void LoadSettings();
    void OnChangeResolution(int option);
    void TogglePostProcessing(bool value);

protected:
    void OnFirstFrame() override;

private:
    std::vector<ScreenMode> resolutions;
};

}  // namespace Tarnwick::UI::Menus
