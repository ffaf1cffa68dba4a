/*
 * Runs the cheat overlay, from the typed access code to the columns of buttons. Commands arrive in
 * OnActionCommand: before debug mode they spell the code, and after it CHEAT opens and closes the
 * screen. Opening a page sets `page`, empties the columns and lets the page fill the second one
 * through Offer; clicking a button there fills the next. `page` has to be set before buttons are
 * offered, because the pool stamps it on new buttons and Search filters by it.
 */
#include "framework/ui/cheats/cheat_screen_menu.h"

#include "framework/core/reference_helper.h"
#include "framework/core/settings/game_settings.h"
#include "framework/input/input_controller_manager.h"
#include "framework/ui/play_state.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/render/cursor.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/text_field.h"

namespace Tarnwick::CheatScreen {

using Controls::ActionCommand;
using Controls::InputLayer;

namespace {

constexpr std::size_t kCodeLength = 8;
constexpr float kSpeedUp = 3;
// How long the Debug input layer outlasts the hidden panel.
constexpr double kReleaseSeconds = 1;

}  // namespace

PLATFORM_TYPE(CheatScreenMenu, Component);

void CheatScreenMenu::Describe(Type<CheatScreenMenu>& type) {
    type.Field("canvasGroup", &CheatScreenMenu::canvasGroup)
        .Field("buttonCutout", &CheatScreenMenu::buttonCutout)
        .Field("secondGroupTransform", &CheatScreenMenu::secondGroupTransform)
        .Field("thirdGroupTransform", &CheatScreenMenu::thirdGroupTransform)
        .Field("fourGroupTransform", &CheatScreenMenu::fourGroupTransform)
        .Field("fiveGroupTransform", &CheatScreenMenu::fiveGroupTransform)
        .Field("FirstColumn", &CheatScreenMenu::FirstColumn)
        .Field("searchBox", &CheatScreenMenu::searchBox)
        .Field("SaveName", &CheatScreenMenu::SaveName)
        .Field("SaveWindow", &CheatScreenMenu::SaveWindow)
        .Field("codeToEnterDebugSwtich", &CheatScreenMenu::codeToEnterDebugSwtich)
        .Operation("Show", &CheatScreenMenu::Show)
        .Operation("Hide", &CheatScreenMenu::Hide)
        .Operation("SetEventButton", &CheatScreenMenu::SetEventButton)
        .Operation("SetStateMachine", &CheatScreenMenu::SetStateMachine)
        .Operation("SetTimeline", &CheatScreenMenu::SetTimeline)
        .Operation("SetInventory", &CheatScreenMenu::SetInventory)
        .Operation("SetSavePopUp", &CheatScreenMenu::SetSavePopUp)
        .Operation("SetSaveButton", &CheatScreenMenu::SetSaveButton)
        .Operation("SetLoadButton", &CheatScreenMenu::SetLoadButton)
        .Operation("UnlockAllLevel", &CheatScreenMenu::UnlockAllLevel)
        .Operation("DeleteAllPreferences", &CheatScreenMenu::DeleteAllPreferences)
        .Operation("Search", &CheatScreenMenu::Search)
        .Operation("AddLayer", [](CheatScreenMenu& screen) { screen.isTyping = true; })
        .Operation("RemoveLayer", [](CheatScreenMenu& screen) { screen.isTyping = false; });
}

void CheatScreenMenu::Show() {
    Cursor::setVisible(true);
    if (isOpen_) return;
    Present(true);
    typingCode.clear();
    pendingRelease.Stop();
    Play::PushLayer(InputLayer::Debug);
}

void CheatScreenMenu::Hide() {
    if (!isOpen_) return;
    Present(false);
    pendingRelease = Start(ReleaseInput());
}

void CheatScreenMenu::OnActionCommand(InputLayer /*layer*/, ActionCommand command) {
    // Letters count only until debug mode is on, so the command that completes the code does not
    // open the screen as well; that takes a CHEAT command afterwards.
    if (!Play::inDebugMode()) {
        if (command == ActionCommand::USE) TypeCodeLetter('A');
        if (command == ActionCommand::HINT) TypeCodeLetter('Y');
    } else if (command == ActionCommand::CHEAT && isOpen_) {
        Hide();
    } else if (command == ActionCommand::CHEAT) {
        Show();
    }
}

void CheatScreenMenu::Search() {
    // The pool searches the buttons of all columns but switches only those whose name matches.
    // Without this step, buttons already listed here that do not match would stay in view among
    // the results.
    ButtonPool::ClearStage(*thirdGroupTransform);
    ButtonPool::ClearStage(*fourGroupTransform);
    pool.Search(searchBox->text(), page);
}

void CheatScreenMenu::UnlockAllLevel() {
    for (const Settings::Level level : EnumValues<Settings::Level>()) Settings::GameSettings::UnlockLevel(level);
}

void CheatScreenMenu::DeleteAllPreferences() {
    Prefs::DeleteAll();
}

void CheatScreenMenu::SetRow(const ContainerTransform& container,
                             const std::vector<Ref<ContainerTransform>>& containers) {
    for (const auto& panel : containers) panel->node().SetActive(panel->type == container.type);
}

void CheatScreenMenu::OnLoaded() {
    const std::string& code = codeToEnterDebugSwtich;
    // TypeCodeLetter is only ever given A or Y, so a code with another letter could never be
    // completed. Such content is refused on loading instead.
    if (code.size() != kCodeLength || code.find_first_not_of("AY") != std::string::npos) {
        throw ContentError("the access code must be eight letters, each A or Y");
    }
    pool.cutout = buttonCutout;
}

void CheatScreenMenu::OnCreate() {
    Present(false);
}

void CheatScreenMenu::OnFirstFrame() {
    Start(Subscribe());
}

void CheatScreenMenu::OnFrame() {
    // These two keys work outside debug mode too.
    if (Input::key(Key::Digit4).pressed) {
        // The factor applies to the current scale, so from 1 it goes to 3, then 9, then 27. The
        // other key goes straight back to 1 rather than one step down.
        Time::setScale(Time::scale() * kSpeedUp);
    } else if (Input::key(Key::Digit1).pressed) {
        Time::setScale(1);
    }
}

Routine CheatScreenMenu::Subscribe() {
    co_await Until(&Components::ReferenceHelper::isInitialized);
    // With no input manager nothing is subscribed, and the screen then receives no commands.
    if (auto* input = Play::input()) input->onActionCommand.AddOnce(this, &CheatScreenMenu::OnActionCommand);
}

Routine CheatScreenMenu::ReleaseInput() {
    co_await RealSeconds(kReleaseSeconds);
    Play::PopLayer(InputLayer::Debug);
}

// The node itself stays active while the screen is closed. Alpha alone would leave invisible
// buttons that still take clicks, so the three group values change together.
void CheatScreenMenu::Present(bool open) {
    isOpen_ = open;
    canvasGroup->alpha = open ? 1 : 0;
    canvasGroup->interactable = open;
    canvasGroup->blocksRaycasts = open;
    // `page` survives closing, so the screen reopens with the same page marked in the first
    // column.
    if (open) SetFirstColumn(page);
    if (open && !FirstColumn.empty()) FirstColumn.front()->Select();
}

// The typed letters must be a beginning of the code at every step. With the code AAYYAAYY, typing
// A, A, Y is kept, but A, Y empties the buffer, and the Y that broke it is dropped too.
void CheatScreenMenu::TypeCodeLetter(char letter) {
    typingCode += letter;
    if (typingCode == codeToEnterDebugSwtich) {
        Play::EnterDebugMode();
    } else if (!codeToEnterDebugSwtich.starts_with(typingCode)) {
        typingCode.clear();
    }
}

void CheatScreenMenu::OpenPage(ContainerType newPage) {
    // Starting at the second column empties all four, so nothing from the previous page stays
    // beside the new one.
    ClearFrom(*secondGroupTransform);
    SetFirstColumn(newPage);
}

void CheatScreenMenu::SetFirstColumn(ContainerType newPage) {
    page = newPage;
    for (Button* button : FirstColumn) {
        ButtonPool::ColorOf(*button) = Ref(button->node().Get<ButtonType>())->type == page ? kHighlight : kPlain;
    }
}

void CheatScreenMenu::ClearFrom(const Node& column) {
    // The order is right to left and ends with the given column: for the third, the fifth, fourth
    // and third are emptied and the second stays. The first column is never touched.
    for (Node* cleared : {fiveGroupTransform, fourGroupTransform, thirdGroupTransform, secondGroupTransform}) {
        ButtonPool::ClearStage(*cleared);
        if (cleared == &column) return;
    }
}

Button* CheatScreenMenu::Offer(const std::string& id, Node& column, std::function<void()> action) {
    Button* button = pool.CreateButton(id, column, page);
    // An empty id gives null, which callers have to expect. An empty action leaves a button that
    // only shows text, as for the conditions of an interaction.
    if (!button || !action) return button;
    button->onClick.Add([button, action = std::move(action)] {
        // The highlight comes before the action, so an action may repaint its own button, as the
        // flag switch does with green or red.
        ButtonPool::SetSelectedButton(*button);
        action();
    });
    return button;
}

}  // namespace Tarnwick::CheatScreen
