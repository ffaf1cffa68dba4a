#pragma once

#include <functional>

#include "framework/ui/menus/menu.h"

namespace Tarnwick::UI::Menus {

class ControlsSettingMenu;
class QuitMenu;
class SelectControllerInGame;

/// The menu within a level. While it or one of its screens is open, time, clips and sound stand still.
class PauseMenu : public Menu {
public:
    static void Describe(Type<PauseMenu>& type);

    Ref<Menu> audioMenu;
    Ref<ControlsSettingMenu> controlsMenu;
    Ref<SelectControllerInGame> selectControllerInGame;
    Ref<Menu> settingsMenu;
    Ref<Toggle> hudToggle;
    Ref<Node> hudCam;
    Ref<QuitMenu> confirmDialogue;
    Ref<Node> cinematicBlack;
    Ref<Node> controlsButton;  ///< Shown in debug mode only.
    Ref<Node> settingsButton;
    Ref<Label> lastSave;
    Ref<Label> savePath;
    Ref<Button> achievements;

    /// Opens the menu. `done` hears whether the player chose to quit to the main menu.
    void Show(std::function<void(bool quit)> done);
    void Show(Callback back, bool immediate) override;
    void Hide(bool immediate) override;
    void OnCancelClicked() override { Start(ContinueNextFrame()); }
    void OnMenuExit() override { Start(ContinueNextFrame()); }

    void OnContinue() { Close(false); }
    void OnQuit() { Close(true); }
    void ShowQuitMenu();
    void OnLoadLastSave();
    void OnControls();
    void OnControl();
    void OnShowAudio();
    void OnShowSettings();
    /// Enough of these turn debug mode on, and in debug mode one opens the cheat screen.
    void CheatClick();
    /// Writes the level's autosave to a text file in the data folder.
    void OnSendSave();
    void ShowAchievements();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Close(bool quit);
    Routine ContinueNextFrame();
    void Freeze(bool frozen);
    void SignIn();
    /// Hides this page but keeps the pause; the result brings the page back.
    Callback StepAside();
    void OpenScreen(Menu& screen);
    void Confirm(Callback onOk);

    std::function<void(bool)> onDone;
    int cheatCount = 0;
    bool signedIn = false;
};

}  // namespace Tarnwick::UI::Menus
