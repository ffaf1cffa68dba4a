/*
 * Freezes the level while the player is in the pause page or a screen opened from it, and reports
 * the outcome when the page closes. Opening runs from Show(done) through Show(back, immediate) to
 * Menu::Show; Close hides the page and then passes the choice to onDone. A screen opened from here
 * takes the page's place through StepAside, which leaves the freeze on and hands over a callback
 * that shows the page again. Meanwhile overrideInput marks the page as covered, and both
 * Show(back, immediate) and Hide clear it.
 */
#include "framework/ui/menus/pause_menu.h"

#include "framework/core/pauser.h"
#include "framework/core/reference_helper.h"
#include "framework/core/save/game_data.h"
#include "framework/core/settings/game_settings.h"
#include "framework/core/settings/level_settings.h"
#include "framework/input/remapping/controls_setting_menu.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/effects/post_process_man.h"
#include "framework/ui/cheats/cheat_screen_menu.h"
#include "framework/ui/menus/level_loading.h"
#include "framework/ui/menus/quit_menu.h"
#include "framework/ui/menus/select_controller_in_game.h"
#include "framework/ui/play_state.h"
#include "platform/core/files.h"
#include "platform/prefs/prefs.h"
#include "platform/render/cursor.h"
#include "platform/scene/type.h"
#include "platform/services/social.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/toggle.h"

namespace Tarnwick::UI::Menus {

using Save::GameData;
using Settings::GameSettings;

namespace {

// The count must exceed this, so the tenth click turns debug mode on. Each showing of the page, a
// return from one of its screens included, starts again at zero.
constexpr int kClicksBeforeDebugMode = 9;

void SetActiveIfAny(Node* node, bool active) {
    if (node) node->SetActive(active);
}

// Does nothing in a scene without the registry or its post-processing manager.
void PausePostProcessing(bool pause) {
    const auto* registry = Components::ReferenceHelper::S();
    if (registry && registry->postProcessMan) registry->postProcessMan->PausePP(pause);
}

}  // namespace

PLATFORM_TYPE(PauseMenu, Menu);

void PauseMenu::Describe(Type<PauseMenu>& type) {
    type.Field("audioMenu", &PauseMenu::audioMenu)
        .Field("controlsMenu", &PauseMenu::controlsMenu)
        .Field("selectControllerInGame", &PauseMenu::selectControllerInGame)
        .Field("settingsMenu", &PauseMenu::settingsMenu)
        .Field("hudToggle", &PauseMenu::hudToggle)
        .Field("hudCam", &PauseMenu::hudCam)
        .Field("confirmDialogue", &PauseMenu::confirmDialogue)
        .Field("cinematicBlack", &PauseMenu::cinematicBlack)
        .Field("controlsButton", &PauseMenu::controlsButton)
        .Field("settingsButton", &PauseMenu::settingsButton)
        .Field("lastSave", &PauseMenu::lastSave)
        .Field("savePath", &PauseMenu::savePath)
        .Field("achievements", &PauseMenu::achievements)
        .Operation("OnContinue", &PauseMenu::OnContinue)
        .Operation("OnQuit", &PauseMenu::OnQuit)
        .Operation("ShowQuitMenu", &PauseMenu::ShowQuitMenu)
        .Operation("OnLoadLastSave", &PauseMenu::OnLoadLastSave)
        .Operation("OnControls", &PauseMenu::OnControls)
        .Operation("OnControl", &PauseMenu::OnControl)
        .Operation("OnShowAudio", &PauseMenu::OnShowAudio)
        .Operation("OnShowSettings", &PauseMenu::OnShowSettings)
        .Operation("CheatClick", &PauseMenu::CheatClick)
        .Operation("OnSendSave", &PauseMenu::OnSendSave);
}

// The outer opening, for a caller that wants an answer. What is set up here stays as it is when
// the page returns from one of its screens, because that path uses the other overload.
void PauseMenu::Show(std::function<void(bool)> done) {
    if (overrideInput) return;  // one of its screens is open
    Cursor::setVisible(true);
    onDone = std::move(done);
    SetActiveIfAny(cinematicBlack, false);
    SetActiveIfAny(settingsButton, false);
    SetActiveIfAny(controlsButton, Play::inDebugMode());
    // Backing out counts as continuing, so onDone hears false.
    Show([this](Menu&) { Close(false); }, true);
    PausePostProcessing(true);
    ShowLastSave(*lastSave);
}

// Runs on opening and again whenever a screen hands control back, so it restores whatever
// StepAside changed.
void PauseMenu::Show(Callback back, bool immediate) {
    overrideInput = false;
    cheatCount = 0;
    Play::PushLayer(InputLayer::MenuPopup);
    node().SetActive(true);
    Freeze(true);
    SetActiveIfAny(hudCam, true);
    Menu::Show(std::move(back), immediate);
}

// Ignores the argument: the node is switched off at once, which leaves no time for a fade.
void PauseMenu::Hide(bool /*immediate*/) {
    overrideInput = false;
    node().SetActive(false);
    SetActiveIfAny(cinematicBlack, true);
    Play::PopLayer(InputLayer::MenuPopup);
    Freeze(false);
    PausePostProcessing(false);
    // The toggle means "hide the HUD": when it is on, true is stored and hudCam goes off. Show
    // turned hudCam on for the time of the pause regardless of the setting.
    GameSettings::setHideHud(hudToggle->isOn());
    SetActiveIfAny(hudCam, !hudToggle->isOn());
    Menu::Hide(true);
}

void PauseMenu::ShowQuitMenu() {
    Confirm([this](Menu&) { Close(true); });
}

// Nothing here lifts the freeze; OnCreate does so after the reload.
void PauseMenu::OnLoadLastSave() {
    Confirm([](Menu&) { ReloadLevel(); });
}

void PauseMenu::OnControls() {
    controlsMenu->OnPressButton();
    OpenScreen(*controlsMenu);
}

void PauseMenu::OnControl() {
    OpenScreen(*selectControllerInGame);
}

void PauseMenu::OnShowAudio() {
    OpenScreen(*audioMenu);
}

void PauseMenu::OnShowSettings() {
    OpenScreen(*settingsMenu);
}

void PauseMenu::CheatClick() {
    if (!Play::inDebugMode()) {
        if (++cheatCount > kClicksBeforeDebugMode) Play::EnterDebugMode();
        return;
    }
    // The page closes first, so the cheat screen opens with the pause already lifted.
    Close(false);
    if (auto* cheats = Scenes::Find<CheatScreen::CheatScreenMenu>()) cheats->Show();
}

void PauseMenu::OnFrame() {
    ShowLastSave(*lastSave);
}

void PauseMenu::OnSendSave() {
    // The clock's tick count in the name keeps exports made at different times in separate files.
    const auto path = Engine::options().dataDir / fmt::format("saveFrom{}.txt", Time::wall().ticks.count());
    Files::Append(path, Prefs::GetString(GameData::AutosaveKey(Settings::LevelSettings::currentLevel())));
    savePath->node().SetActive(true);
    savePath->text = path.string();
}

void PauseMenu::ShowAchievements() {
    if (!signedIn) {
        Log::Error("Show Achievements UI Error- local user not authenticated");
        return;
    }
    Log::Info("Showing Achievements UI");
    Social::current().ShowAchievements();
}

void PauseMenu::OnCreate() {
    // Offered only once there is an overview to show: a press on it must answer.
    SetActiveIfAny(achievements ? &achievements->node() : nullptr, false);
    // Must follow the hiding of the button: the reply may show it, and hiding it afterwards would
    // undo that.
    SignIn();
    if (achievements) achievements->onClick.AddOnce(this, &PauseMenu::ShowAchievements);
    lastSave->text.clear();
    // Has to come before Hide, which stores the toggle's state and would otherwise overwrite the
    // player's setting with the toggle's initial one.
    hudToggle->setIsOn(GameSettings::hideHud());
    // This also ends the pause of a level that was reloaded from the menu.
    Hide(false);
}

// Hides before reporting, so that onDone runs with time, clips and sound already released.
void PauseMenu::Close(bool quit) {
    Hide(true);
    if (onDone) onDone(quit);
}

Routine PauseMenu::ContinueNextFrame() {
    // In this frame the HUD would take the same key as the wish to open the menu again.
    co_await NextFrame();
    Close(false);
}

void PauseMenu::Freeze(bool frozen) {
    Time::setScale(frozen ? 0 : 1);
    Utils::Pauser::Pause(frozen);
    if (auto* audio = Play::audioManager()) audio->SetPause(frozen);
}

void PauseMenu::SignIn() {
    if (!Social::current().available()) {
        Log::Info("Sign-in skipped: there is no game service");
        return;
    }
    Social::current().SignIn([self = Ref<PauseMenu>(this)](bool succeeded, const std::string& status) {
        // The reply may come after the menu is gone, for instance when the level was left in the
        // meantime.
        if (!self) return;
        self->signedIn = succeeded;
        SetActiveIfAny(self->achievements ? &self->achievements->node() : nullptr, succeeded);
        if (succeeded) {
            Log::Info("Signed in to the game service");
        } else {
            Log::Error("Sign-in to the game service failed: {}", status);
        }
    });
}

// Switches the node off without calling Hide, which would lift the freeze and store the HUD
// setting. onBack is kept and passed to Show again, so backing out of the returned page still
// continues the game.
Menu::Callback PauseMenu::StepAside() {
    node().SetActive(false);
    overrideInput = true;
    return [this](Menu&) { Show(onBack, true); };
}

void PauseMenu::OpenScreen(Menu& screen) {
    screen.Show(StepAside(), true);
}

// Cancel brings the page back through StepAside. On OK that callback does not run, so onOk itself
// has to leave the page, by closing it or by reloading the level.
void PauseMenu::Confirm(Callback onOk) {
    confirmDialogue->Show(std::move(onOk), StepAside(), true);
}

}  // namespace Tarnwick::UI::Menus
