/*
 * Runs the main menu. Enabling it starts Go, which waits for the player and the localization
 * manager, offers either a new game or a continued one by the last saved level, and sets isInit_
 * after a settling time. Until then NewGame, Continue and SelectChapter do nothing. Levels start
 * through EnterLevel, while chapters are chosen in a popup that disables this menu for as long as
 * it is open.
 */
#include "framework/ui/menus/main_menu.h"

#include "framework/core/save/game_data.h"
#include "framework/core/settings/game_settings.h"
#include "framework/core/singleton.h"
#include "framework/ui/localization/localization_manager.h"
#include "framework/ui/menus/episode_select_menu.h"
#include "framework/ui/menus/level_loading.h"
#include "framework/ui/menus/settings/controller_select_menu.h"
#include "framework/ui/play_state.h"
#include "platform/core/application.h"
#include "platform/input/input.h"
#include "platform/input/input_player.h"
#include "platform/render/cursor.h"
#include "platform/scene/type.h"
#include "platform/ui/events/ui_events.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"

namespace Tarnwick::UI::Menus {

using Localization::LocalizationManager;
using Settings::GameSettings;
using Settings::Level;

namespace {

// Serves twice: as the wait before the buttons respond, and as the time the menu must be open
// before Escape quits.
constexpr double kSettleSeconds = 1;

}  // namespace

PLATFORM_TYPE(MainMenu, Menu);

void MainMenu::Describe(Type<MainMenu>& type) {
    type.Field("episodeSelect", &MainMenu::episodeSelect)
        .Field("controllerSelect", &MainMenu::controllerSelect)
        .Field("graphicSettings", &MainMenu::graphicSettings)
        .Field("newButton", &MainMenu::newButton)
        .Field("continueButton", &MainMenu::continueButton)
        .Field("quitButton", &MainMenu::quitButton)
        .Field("languageButton", &MainMenu::languageButton)
        .Field("versionText", &MainMenu::versionText)
        .Operation("NewGame", &MainMenu::NewGame)
        .Operation("Continue", &MainMenu::Continue)
        .Operation("SelectChapter", &MainMenu::SelectChapter)
        .Operation("LoadLevel", &MainMenu::LoadLevel)
        .Operation("AutoLoadScene", &MainMenu::AutoLoadScene)
        .Operation("LoadScene", &MainMenu::LoadScene)
        .Operation("LanguageClickNext", &MainMenu::LanguageClickNext)
        .Operation("LanguageClickPrevious", &MainMenu::LanguageClickPrevious)
        .Operation("Graphics", &MainMenu::Graphics)
        .Operation("Quit", &MainMenu::Quit);
}

MainMenu* MainMenu::S() {
    return Utils::Registered<MainMenu>::OrFind();
}

void MainMenu::NewGame() {
    Log::Info("Main Menu- New Game");
    if (!isInit_) return;
    // Unlocked before the chapter menu opens, because that menu reads the lock states as it is
    // shown.
    GameSettings::UnlockLevel(Level::Dream);
    SelectChapter();
}

void MainMenu::Continue() {
    Log::Info("Main Menu- Continue Game");
    if (!isInit_) return;
    const Level level = Save::GameData::GetLastSavedLevel();
    // The save is read again here, so a Continue without a saved level ends with a warning and
    // loads nothing.
    if (level == Level::None) {
        Log::Warning("No Level in Autosave");
        return;
    }
    Play::setScheme(InputScheme::Touch);
    AutoLoadScene(level);
}

void MainMenu::SelectChapter() {
    if (!isInit_) return;
    Play::setScheme(InputScheme::Touch);
    ShowPopup(*episodeSelect);
}

void MainMenu::LoadLevel(Level level) {
    EnterLevel(level, false);
}

void MainMenu::AutoLoadScene(Level level) {
    EnterLevel(level, true);
}

void MainMenu::LoadScene(const std::string& levelName) {
    EnterLevelNamed(levelName);
}

void MainMenu::LanguageClickNext() {
    if (auto* localization = LocalizationManager::instance()) localization->NextLanguage();
}

void MainMenu::LanguageClickPrevious() {
    if (auto* localization = LocalizationManager::instance()) localization->PreviousLanguage();
}

void MainMenu::Graphics() {
    graphicSettings->Show(nullptr, false);
}

void MainMenu::Quit() {
    Application::current().Quit();
}

void MainMenu::OnHorizontalClick(float value) {
    // Horizontal input changes the language only while the language button is selected.
    if (!languageButton || UiEvents::Get().selected() != languageButton) return;
    if (value > 0) {
        LanguageClickNext();
    } else {
        LanguageClickPrevious();
    }
}

void MainMenu::ShowPopup(Menu& popup) {
    // This menu is disabled before the popup opens, and BackFromPopup undoes the two steps in
    // reverse order.
    setEnabled(false);
    Menu::ShowPopup(popup);
}

void MainMenu::BackFromPopup(Menu& popup) {
    Menu::BackFromPopup(popup);
    setEnabled(true);
}

void MainMenu::OnEnable() {
    Menu::OnEnable();
    // Go runs on each enable, so the choice between new and continue follows the latest save.
    Start(Go());
}

void MainMenu::OnFrame() {
    // An Escape pressed 0.4 seconds after the menu opens is ignored, so a press meant for the
    // previous screen does not quit the game.
    const bool settled = interactable() && !Play::isLoading() && timeInMenu() >= kSettleSeconds;
    if (settled && Input::key(Key::Escape).pressed) Quit();
}

Routine MainMenu::Go() {
    // Both may appear later than this menu, and the code below uses the player without testing it.
    co_await Until([] { return player() && LocalizationManager::instance(); });

    const Level lastSaved = Save::GameData::GetLastSavedLevel();
    Log::Info("MainMenu- last save level is: {}", EnumName(lastSaved));
    Cursor::setVisible(true);
    player()->LoadDefaultMaps(ControllerType::Keyboard);
    OfferNewOrContinue(lastSaved);
    // Without settings the version label keeps the text it has.
    if (const GameSettings* settings = GameSettings::S()) {
        versionText->text = Application::version() + " " + settings->buildTime();
    }
    // Raised once the buttons and firstSelected are set, so that listeners find the final choice.
    onRefresh(*this);

    // The wait comes after the menu has been filled in, so the player sees the right buttons while
    // they do not yet respond.
    co_await Seconds(kSettleSeconds);
    isInit_ = true;
}

void MainMenu::OfferNewOrContinue(Level lastSaved) {
    // Depends on the order of the Level enumerators: only a level declared after MainMenu can be
    // continued, so a save that names MainMenu itself offers a new game.
    const bool canContinue = lastSaved > Level::MainMenu;
    newButton->node().SetActive(!canContinue);
    continueButton->node().SetActive(canContinue);
    // The first selection must be the button just shown, since the other one is inactive.
    firstSelected = &(canContinue ? continueButton : newButton)->node();
    quitButton->node().SetActive(false);
}

}  // namespace Tarnwick::UI::Menus
