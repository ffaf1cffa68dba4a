#pragma once

#include <string>

#include "framework/core/settings/level.h"
#include "framework/ui/menus/menu.h"

namespace Tarnwick::UI::Menus {

class ControllerSelectMenu;
class EpisodeSelectMenu;

/// The title screen: a new game or the saved one, the chapters, the language and the graphics.
class MainMenu : public Menu {
public:
    static void Describe(Type<MainMenu>& type);

    static MainMenu* S();

    Ref<EpisodeSelectMenu> episodeSelect;
    Ref<ControllerSelectMenu> controllerSelect;
    Ref<Menu> graphicSettings;
    Ref<Button> newButton;
    Ref<Button> continueButton;
    Ref<Button> quitButton;
    Ref<Node> languageButton;
    Ref<Label> versionText;

    /// Until then the buttons that start a game do nothing.
    bool isInit() const { return isInit_; }

    void NewGame();
    void Continue();
    void SelectChapter();
    void LoadLevel(Settings::Level level);
    void AutoLoadScene(Settings::Level level);
    void LoadScene(const std::string& levelName);
    void LanguageClickNext();
    void LanguageClickPrevious();
    void Graphics();
    void Quit();

    /// There is nothing behind the main menu.
    void Back() override {}
    void OnHorizontalClick(float value) override;
    void ShowPopup(Menu& popup) override;
    void BackFromPopup(Menu& popup) override;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    Routine Go();
    void OfferNewOrContinue(Settings::Level lastSaved);

    bool isInit_ = false;
};

}  // namespace Tarnwick::UI::Menus
