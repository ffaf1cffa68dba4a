/*
 * Lets the player pick a screen mode and switch post-processing, and keeps the mode in the
 * preferences. The first frame applies the stored mode and connects the widgets; each Show takes a
 * new list of modes and fills the dropdown from it. OnChangeResolution reads its option as an
 * index into that same list, so the list and the dropdown must be replaced together.
 */
#include "framework/ui/menus/settings/video_settings_menu.h"

#include <algorithm>

#include "framework/presentation/effects/post_process_man.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/toggle.h"

namespace Tarnwick::UI::Menus {

using PostProcessing::PostProcessMan;

namespace {

constexpr std::string_view kWidthKey = "ResolutionWidth";
constexpr std::string_view kHeightKey = "ResolutionHeight";
constexpr std::string_view kRefreshRateKey = "RefreshRate";
constexpr std::string_view kIndexKey = "optionValue";
// Limit for either side of a stored mode: 16384 passes, 16385 is refused.
constexpr int kLongestSide = 16384;

}  // namespace

PLATFORM_TYPE(VideoSettingsMenu, Menu);

// Keeps the order, so that a dropdown index is also an index into the modes.
std::vector<std::string> ModeNames(const std::vector<ScreenMode>& modes) {
    std::vector<std::string> names;
    for (const ScreenMode& mode : modes) names.push_back(mode.ToString());
    return names;
}

void VideoSettingsMenu::Describe(Type<VideoSettingsMenu>& type) {
    type.Field("resolutionDropdown", &VideoSettingsMenu::resolutionDropdown)
        .Field("postToggle", &VideoSettingsMenu::postToggle);
}

void VideoSettingsMenu::Show(Callback back, bool immediate) {
    Menu::Show(std::move(back), immediate);
    resolutions = Screen::modes();
    resolutionDropdown->setOptions(ModeNames(resolutions));

    int index = Prefs::GetInt(kIndexKey);
    // The display may offer fewer modes than when the index was stored: 12 with 8 modes on offer
    // becomes 0.
    if (Prefs::Has(kIndexKey) && (index < 0 || index >= std::ssize(resolutions))) {
        Log::Error("The stored resolution entry {} is not among the {} offered", index, resolutions.size());
        index = 0;
    }
    const auto current = std::ranges::find(resolutions, Screen::currentMode());
    // An index of 0 may mean nothing stored or a rejected entry, so the mode in use takes
    // precedence if it is listed.
    if (index <= 0 && current != resolutions.end()) index = static_cast<int>(current - resolutions.begin());
    // The stored index ignores refresh rates, so choosing it again would lose the player's.
    resolutionDropdown->SetSilently(index);
    if (const auto* post = Scenes::Find<PostProcessMan>()) postToggle->SetSilently(post->usePostProcessing);
}

void VideoSettingsMenu::LoadSettings() {
    // The width stands for the whole entry: without it nothing is applied. Another value that is
    // missing is taken from the current mode.
    if (!Prefs::Has(kWidthKey)) return;
    const ScreenMode current = Screen::currentMode();
    const ScreenMode stored{Prefs::GetInt(kWidthKey, current.width), Prefs::GetInt(kHeightKey, current.height),
                            std::max(0, Prefs::GetInt(kRefreshRateKey, current.refreshRate))};
    if (std::min(stored.width, stored.height) <= 0 || std::max(stored.width, stored.height) > kLongestSide) {
        Log::Error("The stored resolution {} is out of range", stored.ToString());
        return;
    }
    Screen::SetMode(stored, true);
}

void VideoSettingsMenu::OnChangeResolution(int option) {
    // Before the first Show the list is empty, so every option is turned away here.
    if (option < 0 || option >= std::ssize(resolutions)) return;
    const ScreenMode chosen = resolutions[option];
    if (std::ranges::count(Screen::modes(), chosen) == 0) return;  // the display has changed since

    Screen::SetMode(chosen, true);
    Log::Info("Set Resolution {}", chosen.ToString());

    // Finds the last entry of the same size from the choice onwards. With 1920x1080 at 60 and at
    // 120 Hz as entries 0 and 1 and 2560x1440 as entry 2, choosing 0 stores index 1, while the
    // refresh rate stored is still 60.
    int lastOfThatSize = option;
    for (int i = option; i < std::ssize(resolutions); ++i) {
        if (resolutions[i].width == chosen.width && resolutions[i].height == chosen.height) lastOfThatSize = i;
    }
    Prefs::SetInt(kWidthKey, chosen.width);
    Prefs::SetInt(kHeightKey, chosen.height);
    Prefs::SetInt(kRefreshRateKey, chosen.refreshRate);
    Prefs::SetInt(kIndexKey, lastOfThatSize);
}

void VideoSettingsMenu::TogglePostProcessing(bool value) {
    if (auto* post = Scenes::Find<PostProcessMan>()) post->SetPP(value);
}

void VideoSettingsMenu::OnFirstFrame() {
    Menu::OnFirstFrame();
    LoadSettings();
    resolutionDropdown->onValueChange.Add(this, &VideoSettingsMenu::OnChangeResolution);
    postToggle->onValueChange.Add(this, &VideoSettingsMenu::TogglePostProcessing);
}

}  // namespace Tarnwick::UI::Menus
