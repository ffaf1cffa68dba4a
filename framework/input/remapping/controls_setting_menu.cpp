/*
 * Runs the screen on which the player rebinds actions. Show starts StartDo, which waits for the
 * input system, hooks up the mapper, builds the rows and draws them for the selected controller. A
 * click on a row leads through OnInputFieldClicked to Listen, which starts the mapper; the mapper
 * then reports back through OnInputMapped and OnStopped. The flag overrideInput spans that whole
 * stretch and blocks further clicks until StopOverride clears it. Hide takes the handlers off
 * again, and Back saves the result.
 */
#include "framework/input/remapping/controls_setting_menu.h"

#include <algorithm>

#include "framework/core/reference_helper.h"
#include "framework/core/settings/user_settings.h"
#include "framework/input/controls_settings.h"
#include "framework/ui/localization/localization_manager.h"
#include "framework/ui/localization/localization_object.h"
#include "framework/ui/widgets/navigation_group.h"
#include "platform/input/mapping/input_mapping.h"
#include "platform/input/mapping/user_data_store.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/type.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"

namespace Tarnwick::UI::Menus {
namespace {

using Controls::ControlsSettings;

constexpr const char* kCategory = "Default";
constexpr const char* kLayout = "Default";
constexpr const char* kUiCategory = "UI";
// Only the presence of this key is tested; the text stored under it is not read here.
constexpr const char* kDefaultsLoadedKey = "NewGame_layout";
constexpr float kListenSeconds = 5;
/// Keeps the press that starts or ends listening from counting twice.
constexpr float kSettleSeconds = 0.1f;

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

// Gives null if the player, the controller or a map in this category and layout is missing, so
// callers must test the result.
ControllerMap* MapOf(const Controller* controller) {
    InputPlayer* player = Menu::player();
    return player && controller ? player->maps().Find(*controller, kCategory, kLayout) : nullptr;
}

void LoadDefaults(InputPlayer& player) {
    for (const auto type : {ControllerType::Joystick, ControllerType::Keyboard, ControllerType::Mouse}) {
        player.LoadDefaultMaps(type);
    }
}

/// The title in the player's language. A pad's own name has no translation and stays as the pad gives it.
std::string Title(std::string_view text) {
    const auto* words = Localization::LocalizationManager::instance();
    // Without a localization manager, or without an entry for the text, the text itself is shown.
    const bool known = words && words->localizationObject->FindEntry(text);
    return known ? words->Translate(text, true) : std::string(text);
}

}  // namespace

PLATFORM_TYPE(ControlsSettingMenu, Menu);

void ControlsSettingMenu::Describe(Type<ControlsSettingMenu>& type) {
    using Self = ControlsSettingMenu;
    type.Field("controllerNameUIText", &Self::controllerNameUIText)
        .Field("statusUIText", &Self::statusUIText)
        .Field("ActionName", &Self::ActionName)
        .Field("MovementR", &Self::MovementR)
        .Field("MovementL", &Self::MovementL)
        .Field("UseButton", &Self::UseButton)
        .Field("BackButton", &Self::BackButton)
        .Field("HintButton", &Self::HintButton)
        .Field("InventoryButton", &Self::InventoryButton)
        .Field("ToggleRightButton", &Self::ToggleRightButton)
        .Field("ToggleLeftButton", &Self::ToggleLeftButton)
        .Field("MenuButton", &Self::MenuButton)
        .Field("popUpWindow", &Self::popUpWindow)
        .Operation("LoadDefaultMaps", &Self::LoadDefaultMaps)
        .Operation("OnControllerSelected", &Self::OnControllerSelected);
}

Controls::ActionCommand ControlsSettingMenu::getCursorCommand() const {
    return showing ? Controls::ActionCommand::SYSTEM : Controls::ActionCommand::NONE;
}

const Controller* ControlsSettingMenu::controller() const {
    return player() ? player()->FindController(selectedControllerType, selectedControllerId) : nullptr;
}

ControllerMap* ControlsSettingMenu::controllerMap() const {
    return MapOf(controller());
}

// Opening and closing

void ControlsSettingMenu::OnPressButton() {
    // The button list is filled even if the mapping is not ready yet, since InitializeUI hands out
    // buttons from it.
    SetButtons();
    if (!InputMapping::Get().isReady()) return;
    SetSelectedController(ControllerType::Joystick);
    RedrawUI();
}

void ControlsSettingMenu::Show(Callback back, bool immediate) {
    Menu::Show(std::move(back), immediate);
    Start(StartDo());
    showing = true;
}

Routine ControlsSettingMenu::StartDo() {
    InputMapping& mapping = InputMapping::Get();
    // Selecting a controller and reading the input settings need both systems, so nothing below
    // may run before they are up.
    co_await Until([&] { return Components::ReferenceHelper::isInitialized() && mapping.isReady(); });
    SetButtons();
    SelectUsersController();

    inputMapper.timeout = kListenSeconds;
    inputMapper.ignoreMouseMotion = true;
    inputMapper.wholeAxesOnly = true;
    inputMapper.swapConflicts = true;
    // AddOnce keeps the handlers single if the screen is shown again before they were removed.
    mapping.onControllerConnected.AddOnce(this, &ControlsSettingMenu::OnControllerChanged);
    mapping.onControllerDisconnected.AddOnce(this, &ControlsSettingMenu::OnControllerChanged);
    inputMapper.onInputMapped.AddOnce(this, &ControlsSettingMenu::OnInputMapped);
    inputMapper.onStopped.AddOnce(this, &ControlsSettingMenu::OnStopped);
    co_await NextFrame();

    Log::Info("{}", TrueOrFalse(Prefs::Has(kDefaultsLoadedKey)));
    // Defaults are loaded once and then marked in the prefs, so that later openings do not
    // overwrite what the player has rebound. LoadDefaults takes a reference, hence the wait for a
    // player.
    if (!Prefs::Has(kDefaultsLoadedKey)) {
        co_await Until([] { return player() != nullptr; });
        LoadDefaults(*player());
        Prefs::SetString(kDefaultsLoadedKey, "OK");
    }
    InitializeUI();
    // Selects again because a player or pad may have turned up during the waits above. If nothing
    // changed, SetSelectedController returns at once.
    SelectUsersController();
    RedrawUI();
    if (navigationGroup) navigationGroup->CreateNavigation();
}

void ControlsSettingMenu::Hide(bool immediate) {
    Menu::Hide(immediate);
    inputMapper.Stop();  // Its handler gives the menus their input back, so it is removed only afterwards.
    inputMapper.onInputMapped.Clear();
    inputMapper.onStopped.Clear();
    InputMapping::Get().onControllerConnected.RemoveAll(this);
    InputMapping::Get().onControllerDisconnected.RemoveAll(this);
    // Listen reads this flag after its delay, so a click made just before leaving no longer starts
    // the mapper.
    showing = false;
}

// This is where rebindings are written out; without a data store they are not saved.
void ControlsSettingMenu::Back() {
    Menu::Back();
    if (UserDataStore* store = InputMapping::Get().userDataStore()) store->Save();
}

void ControlsSettingMenu::LoadDefaultMaps() {
    if (player()) LoadDefaults(*player());
    RedrawUI();
}

// Rows

void ControlsSettingMenu::SetButtons() {
    buttons = {MovementR,       MovementL,         UseButton,        BackButton, HintButton,
               InventoryButton, ToggleRightButton, ToggleLeftButton, MenuButton};
}

// The nth action that qualifies gets the nth button. If the second and fifth actions of the
// settings are the first two on offer, they take MovementR and MovementL. Once the nine buttons
// are used up, further actions are left out.
void ControlsSettingMenu::InitializeUI() {
    rows_.clear();
    const InputConfig& config = InputMapping::Get().config();
    const MapCategory* category = config.FindCategory(kCategory);
    for (const InputAction& action : config.actions) {
        const bool offered =
            category && action.categoryId == category->id && std::ranges::count(ActionName, action.name) > 0;
        if (!offered || rows_.size() >= buttons.size()) continue;
        const Ref<Button> button = buttons[rows_.size()];
        // An axis action is bound as a whole, a button action by its positive side. DrawRow looks
        // the binding up by the same range, so the two must agree.
        const AxisRange range = action.type == ElementType::Axis ? AxisRange::Full : AxisRange::Positive;
        rows_.push_back({action.id, range, button, button->node().FindBelow<Label>(Search::IncludeInactive)});
    }
    RedrawUI();
}

// Without user settings the current selection stays as it is.
void ControlsSettingMenu::SelectUsersController() {
    if (const auto* settings = ControlsSettings::userSettings()) SetSelectedController(settings->controllerType());
}

void ControlsSettingMenu::OnControllerSelected(ControllerType controllerType) {
    if (controller()) Log::Info("{}", controller()->name);
    SetSelectedController(controllerType);
}

// Choosing the same type again looks up the first pad anew. With pads 0 and 2 attached and 0
// selected, unplugging 0 moves the selection to 2; plugging in a pad that does not become the
// first changes nothing.
void ControlsSettingMenu::OnControllerChanged(const Controller& /*changed*/) {
    SetSelectedController(selectedControllerType);
}

// Joysticks take the id of the first attached pad, or -1 if there is none; keyboard and mouse use
// id 0.
void ControlsSettingMenu::SetSelectedController(ControllerType controllerType) {
    int id = 0;
    if (controllerType == ControllerType::Joystick) {
        const auto pads = player() ? player()->controllers(controllerType) : std::vector<const Controller*>();
        id = pads.empty() ? -1 : pads.front()->id;
    }
    // Returning here also spares a running mapper, which the code below would stop.
    if (controllerType == selectedControllerType && id == selectedControllerId) return;
    selectedControllerType = controllerType;
    selectedControllerId = id;
    // The mapper may still be listening for the controller that was selected before.
    inputMapper.Stop();
    RedrawUI();
}

void ControlsSettingMenu::RedrawUI() {
    controllerNameUIText->text =
        selectedControllerType == ControllerType::Joystick ? Title("No joysticks attached") : "";
    // Cleared before the player test, so that old binding names do not linger if there is no
    // player.
    for (const Row& row : rows_) row.text->text.clear();
    if (!player()) return;

    // The keyboard view also serves when no controller is found, or when the settings say keyboard
    // although a pad is selected here.
    if (!controller() || ControlsSettings::isKeyboard()) {
        DrawKeyboardView();
    } else {
        controllerNameUIText->text = Title(controller()->name);
        for (std::size_t index = 0; index < rows_.size(); ++index) DrawRow(index, controllerMap(), true);
    }
    // DrawRow may have changed which buttons are interactable, so the navigation is built anew.
    if (navigationGroup) navigationGroup->CreateNavigation();
}

void ControlsSettingMenu::DrawKeyboardView() {
    controllerNameUIText->text = Title("Keyboard");
    const ControllerMap* keyboard = MapOf(player()->FindController(ControllerType::Keyboard, 0));
    const ControllerMap* mouse = MapOf(player()->FindController(ControllerType::Mouse, 0));
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        // Decided row by row: the key wins, and the mouse is tried where the keyboard has no
        // binding. If neither has one, DrawRow leaves the text empty.
        const bool hasKey = keyboard && keyboard->FindFor(rows_[index].actionId, rows_[index].actionRange);
        DrawRow(index, hasKey ? keyboard : mouse, false);
    }
}

void ControlsSettingMenu::DrawRow(std::size_t index, const ControllerMap* map, bool interactable) {
    const Row& row = rows_[index];
    const Binding* binding = map ? map->FindFor(row.actionId, row.actionRange) : nullptr;
    // The mapper gets this id as the binding to replace; -1 says that the row has none yet.
    const int bindingId = binding ? binding->id : -1;
    row.text->text = binding ? map->NameOf(*binding) : "";
    row.button->interactable = interactable;
    // The handler carries the binding id by value, so each redraw must swap it for one with the
    // current id. Without the clearing, one click would call several handlers.
    row.button->onClick.Clear();
    row.button->onClick.Add(this, [this, index, bindingId] { OnInputFieldClicked(index, bindingId); });
}

// Listening

void ControlsSettingMenu::OnInputFieldClicked(std::size_t index, int actionElementMapToReplaceId) {
    // Drops the click if the row is gone, no controller is found or an earlier click is still
    // being handled.
    if (index >= rows_.size() || !controller() || overrideInput) return;
    overrideInput = true;
    Log::Info("index: {}actionElementMapToReplaceId: {} {}", index, actionElementMapToReplaceId,
              TrueOrFalse(node().active()));
    Start(Listen(rows_[index], actionElementMapToReplaceId));
}

// Takes the row by value because the routine outlives its caller, and InitializeUI may clear rows_
// during the delay.
Routine ControlsSettingMenu::Listen(Row row, int bindingId) {
    co_await RealSeconds(kSettleSeconds);
    Log::Info("stage 1");
    // Meanwhile the pad may have been unplugged or the screen left; or the pad uses another layout.
    const ControllerMap* map = showing ? controllerMap() : nullptr;
    if (!map) {
        // The mapper was not started, so OnStopped will not come to release overrideInput; it has
        // to be done here.
        co_await StopOverride();
        co_return;
    }
    inputMapper.Start({player()->id(), map->key, row.actionId, row.actionRange, bindingId});
    // Turns the menu's own controls off, so that the element pressed for the binding does not also
    // work the menu. OnStopped turns them on again.
    player()->maps().SetCategoryEnabled(kUiCategory, false);
    popUpWindow->SetActive(true);
    statusUIText->text = "Listening...";
}

void ControlsSettingMenu::OnInputMapped(const ControllerMap& map, const Binding& binding) {
    Log::Info("{}", map.NameOf(binding));
    Start(StopOverride());
    // Shows the new name and gives the click handlers the new binding ids.
    RedrawUI();
}

// Undoes what Listen set up. Hide relies on this too, when it stops the mapper while its handlers
// are still attached.
void ControlsSettingMenu::OnStopped() {
    Log::Info("On Input Map Stopped");
    Start(StopOverride());
    statusUIText->text.clear();
    popUpWindow->SetActive(false);
    player()->maps().SetCategoryEnabled(kUiCategory, true);
}

// OnInputMapped and OnStopped can both start this for one binding, and only the latest call may
// release the input. If two calls take serials 1 and 2, the first wakes, finds 2 and does nothing;
// the second clears the flag.
Routine ControlsSettingMenu::StopOverride() {
    const int ownSerial = ++serial;
    co_await RealSeconds(kSettleSeconds);
    if (serial == ownSerial) overrideInput = false;
}

}  // namespace Tarnwick::UI::Menus
