/*
 * Drives the pause menu and the settings screens behind it with simulated pad and touch input,
 * then reads back labels, visible nodes and volumes. A pause is global state, shared by the time
 * scale, the pauser and the input layer, so the tests check that it holds across all the screens
 * opened from the menu. Whatever must still move during a pause, such as the age of the last save
 * or a slider, cannot depend on scaled time. Settings travel through the preferences, so two
 * scenes built on one data folder stand for a restart.
 */
#include "framework/core/pauser.h"
#include "framework/core/settings/game_settings.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/ui/localization/localization_manager.h"
#include "framework/ui/menus/pause_menu.h"
#include "framework/ui/menus/settings/video_settings_menu.h"
#include "platform/prefs/prefs.h"
#include "platform/services/social.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/slider.h"
#include "tests/framework/ui/hud_scene.h"

namespace Tarnwick::UI::Menus {
namespace {

// A pause counts only when three separate states agree: time stands still, the pauser knows of it
// and input goes to the menu's layer. Checking the time scale alone would miss a menu that stops
// the clock but leaves the level listening to the pad.
bool Frozen() {
    return Time::scale() == 0 && Utils::Pauser::isPaused() && Play::topLayer() == InputLayer::MenuPopup;
}

TEST(PauseMenu, FreezesTheLevelUntilItsLastScreenCloses) {
    HudScene scene;
    scene.Press(PadButton::Start);
    scene.Frames(2);
    EXPECT_TRUE(Frozen());
    EXPECT_EQ(scene.Find<Label>("PauseMenu/LastSave").text, "Last saved: Just now");
    EXPECT_EQ(UiEvents::Get().selected(), &scene.Get("Entries/Continue"));
    EXPECT_FALSE(scene.Shown("DebugEntries"));

    for (const char* entry : {"Entries/Audio", "Entries/Controller", "Entries/LoadSave", "Entries/MainMenu"}) {
        // Opening a screen hides the pause menu but must not end the pause. The next pass starts
        // from the menu that the single cancel brings back, so a screen that stays open would
        // upset the later entries too.
        scene.Touch(entry);
        EXPECT_FALSE(scene.Shown("PauseMenu")) << entry;
        scene.Press(PadButton::East);
        scene.Frames(3);
        EXPECT_TRUE(scene.Shown("PauseMenu") && Frozen()) << "one cancel leaves only " << entry;
    }

    scene.Press(PadButton::Start);
    scene.Frames(3);
    EXPECT_FALSE(scene.Shown("PauseMenu") || Utils::Pauser::isPaused());
    EXPECT_EQ(Time::scale(), 1);
}

TEST(PauseMenu, TheAgeOfTheLastSaveGoesOnWhileTheGameStandsStill) {
    HudScene scene;
    scene.Press(PadButton::Start);
    scene.Frames(2);
    const auto& menu = scene.Find<Label>("PauseMenu/LastSave");
    EXPECT_EQ(menu.text, "Last saved: Just now");
    // The time scale is 0, so the label has to follow a clock that a pause does not stop. 65
    // seconds read as 1 minute, and the 60 that follow make 125, which read as 2.
    scene.Run(65);
    EXPECT_EQ(menu.text, "Last saved: About 1 minute ago");

    scene.Touch("Entries/MainMenu");
    const auto& confirm = scene.Find<Label>("Confirm/LastSave");
    EXPECT_EQ(confirm.text, "Last saved: About 1 minute ago");
    scene.Run(60);
    EXPECT_EQ(confirm.text, "Last saved: About 2 minutes ago");
    EXPECT_TRUE(Frozen());
}

// Answers the sign-in inside the call itself, so a test has no later callback to wait for.
struct SignedInService : Social {
    bool available() const override { return true; }
    void SignIn(const std::function<void(bool, const std::string&)>& onDone) override { onDone(true, "signed in"); }
};

TEST(PauseMenu, OffersTheAchievementsOnlyWhereTheyCanBeShown) {
    HudScene scene;
    Play::EnterDebugMode();
    for (const bool service : {false, true}) {
        if (service) {
            Social::Install<SignedInService>();
            // The level is loaded again after the service is installed, so the menu of the second
            // pass is built with the service in place.
            scene.Load("hud_level");
            scene.Run(0.5);
        }
        scene.Press(PadButton::Start);
        scene.Frames(2);
        EXPECT_TRUE(scene.Shown("DebugEntries"));
        EXPECT_EQ(scene.Shown("DebugEntries/Achievements"), service);
        // Leaves the menu closed, because Start toggles it: the press at the top of the next pass
        // would otherwise close the menu instead of opening it.
        scene.Press(PadButton::Start);
        scene.Frames(3);
    }
}

TEST(PauseMenu, VolumesAndTheHiddenHudSurviveARestart) {
    const TempDir folder;
    EngineOptions options = TestScene::Options();
    options.dataDir = folder.path();
    {
        // The inner scope destroys this scene before the next one opens the same folder, so the
        // second scene can know the settings only from what was stored.
        HudScene scene(options);
        for (const char* target : {"PauseButton", "HideHud", "Entries/Audio", "Music/Slider"}) scene.Touch(target);
        for (const char* target : {"AudioMenu/Back", "Entries/Continue"}) scene.Touch(target);
    }
    HudScene scene(options);
    EXPECT_NEAR(Play::audioManager()->GetVolume(Audio::AudioManager::AudioChannel::Music), 0.5, 0.02);
    EXPECT_NEAR(scene.Find<Slider>("Music/Slider").value(), 0.5, 0.02);
    EXPECT_FALSE(scene.Shown("HudCamera"));

    // HideHud is a toggle, and the stored state is hidden, so one more press brings the HUD back.
    for (const char* target : {"PauseButton", "HideHud", "Entries/Continue"}) scene.Touch(target);
    EXPECT_TRUE(scene.Shown("HudCamera"));
}

TEST(AudioLevelUISlider, FollowsTheStickWhilePaused) {
    HudScene scene;
    scene.Touch("PauseButton");
    scene.Touch("Entries/Audio");
    // Half a second of full left has to move the slider although scaled time stands still. The
    // master volume must end between 0.56 and 0.64.
    scene.Push({-1, 0}, 0.5);
    EXPECT_NEAR(Play::audioManager()->GetVolume(Audio::AudioManager::AudioChannel::Master), 0.6, 0.04);
}

TEST(VideoSettingsMenu, RestoresOnlyASoundResolution) {
    // A width of 1024 is taken as stored, while 0, -5 and 999999 each fall back to 1600.
    for (const auto& [stored, expected] : {std::pair{1024, 1024}, {0, 1600}, {-5, 1600}, {999999, 1600}}) {
        Controls::InputScene scene("- {name: Localization, LocalizationManager: {}}");
        Prefs::SetInt("ResolutionWidth", stored);
        Prefs::SetInt("optionValue", 999);
        scene.Load("- {name: Canvas, Canvas: {}, children: [{prefab: menus/video}]}", LoadMode::Additive);
        scene.Frames(3);
        auto& menu = scene.Find<VideoSettingsMenu>();
        menu.Show(nullptr, true);
        EXPECT_EQ(Screen::width(), expected);
        const std::string errors = scene.TakeErrors();
        // Both sides must agree. For 1024 there is no range error and stored equals expected; for
        // 0 there is an error and 0 differs from 1600.
        EXPECT_EQ(errors.find("out of range") == std::string::npos, stored == expected) << errors;
        // The stored entry is past the end of the list, so the list shows the mode in use.
        EXPECT_NE(errors.find("entry 999"), std::string::npos) << errors;
        const auto modes = Screen::modes();
        const auto current = std::ranges::find(modes, Screen::currentMode());
        // A current mode that is not in the list has no index of its own, and the dropdown then
        // stands at 0.
        EXPECT_EQ(menu.resolutionDropdown->value(), current == modes.end() ? 0 : current - modes.begin());
        EXPECT_EQ(Prefs::GetInt("ResolutionWidth"), stored) << "showing the screen stores nothing";
    }
}

}  // namespace
}  // namespace Tarnwick::UI::Menus
