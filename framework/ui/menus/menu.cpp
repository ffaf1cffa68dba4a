/*
 * Carries a menu through showing, hiding and popups, and turns input actions into calls on its
 * virtual handlers. Show stores the back callback, makes the canvas group interactable and
 * subscribes to the player's actions; Hide undoes the last two. Back hides first and then runs the
 * stored callback, which is how a screen returns to the one that opened it. The interactable flag
 * of the canvas group also gates the input, so OnLoaded refuses a menu without one.
 */
#include "framework/ui/menus/menu.h"

#include "framework/ui/widgets/canvas_group_fader.h"
#include "framework/ui/widgets/navigation_group.h"
#include "platform/audio/sound_emitter.h"
#include "platform/input/input_player.h"
#include "platform/input/mapping/input_mapping.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/events/ui_events.h"
#include "platform/ui/widgets/button.h"

namespace Tarnwick::UI::Menus {

namespace {

// BackFromPopup sets showStart this far ahead: a popup closed at 20 s gives 21, so timeInMenu()
// reads -0.6 at 20.4 s.
constexpr double kGraceAfterPopup = 1;  // seconds

}  // namespace

PLATFORM_TYPE(Menu, Component);

void Menu::Describe(Type<Menu>& type) {
    type.Field("showOnAwake", &Menu::showOnAwake)
        .Field("hideOnAwake", &Menu::hideOnAwake)
        .Field("canvasGroup", &Menu::canvasGroup)
        .Field("fader", &Menu::fader)
        .Field("navigationGroup", &Menu::navigationGroup)
        .Field("firstSelected", &Menu::firstSelected)
        .Field("select_sfx", &Menu::select_sfx)
        .Field("press_sfx", &Menu::press_sfx)
        .Operation("Show", [](Menu& menu) { menu.Show(nullptr, false); })
        .Operation("Hide", [](Menu& menu) { menu.Hide(false); })
        .Operation("Back", &Menu::Back)
        .Operation("ShowPopup", &Menu::ShowPopup)
        .Operation("SelectFirst", &Menu::SelectFirst);
}

InputPlayer* Menu::player() {
    return InputMapping::Get().isReady() ? InputPlayer::Find(0) : nullptr;
}

bool Menu::interactable() const {
    return canvasGroup && canvasGroup->interactable;
}

void Menu::setInteractable(bool value) {
    if (canvasGroup) canvasGroup->interactable = value;
}

void Menu::Show(Callback back, bool immediate) {
    onBack = std::move(back);
    setEnabled(true);
    setInteractable(true);
    if (fader) fader->Show(immediate);
    Start(SelectFirstDo());
    if (player()) player()->onActionPressed.AddOnce(this, &Menu::OnInputUpdate);
    onRefresh(*this);
    showStart = Time::Moment::Now();
}

void Menu::Hide(bool immediate) {
    setEnabled(true);
    // Has to follow setEnabled, because OnEnable makes the menu interactable.
    setInteractable(false);
    if (fader) fader->Hide(immediate);
    if (player()) player()->onActionPressed.Remove(this, &Menu::OnInputUpdate);
    showStart = Time::Moment::Never();
}

void Menu::Back() {
    Hide(false);
    // A copy, as the callback may show this menu again with another.
    if (const Callback back = onBack) back(*this);
}

// The menu stays subscribed behind the popup; with interactable off, OnInputUpdate drops what it
// hears. The popup's Back leads to BackFromPopup.
void Menu::ShowPopup(Menu& popup) {
    showStart = Time::Moment::Never();
    setInteractable(false);
    popup.Show([self = Ref<Menu>(this)](Menu& closed) { self->BackFromPopup(closed); }, false);
}

void Menu::BackFromPopup(Menu& /*popup*/) {
    showStart = {Time::Moment::Now().seconds + kGraceAfterPopup};
    setInteractable(true);
    onRefresh(*this);
}

// Passes through an empty selection even if firstSelected is selected already, then reads back
// what the event system really holds.
void Menu::SelectFirst() {
    if (!firstSelected) return;
    UiEvents& events = UiEvents::Get();
    events.Select(nullptr);
    events.Select(firstSelected);
    currentSelected = events.selected();
}

void Menu::OnLoaded() {
    if (!canvasGroup) canvasGroup = node().Get<CanvasGroup>();
    if (!fader) fader = node().Get<CanvasGroupFader>();
    if (!navigationGroup) navigationGroup = node().Get<NavigationGroup>();
    if (!canvasGroup) throw ContentError("a menu needs a CanvasGroup");
}

Routine Menu::Begin() {
    if (showOnAwake) {
        // Show subscribes to the actions only if there is a player, so showing earlier would leave
        // the menu deaf to them. With both flags set, showOnAwake wins.
        co_await Until(&Menu::player);
        Show(nullptr, true);
    } else if (hideOnAwake) {
        Hide(true);
        co_await NextFrame();
    }
    AddPressSounds();
}

Routine Menu::SelectFirstDo() {
    co_await NextFrame();
    SelectFirst();
}

void Menu::OnInputUpdate(const ActionEvent& event) {
    if (!interactable() || overrideInput) return;
    if (event.action == "UICancel") OnCancelClicked();
    if (event.action == "UIHorizontal") OnHorizontalClick(event.value);
    if (event.action == "UIExit") OnMenuExit();
    // A lost selection comes back one frame after the next action, whichever action that is.
    if (!UiEvents::Get().selected()) Start(SelectFirstDo());
}

void Menu::AddPressSounds() {
    if (!navigationGroup) return;
    for (Selectable* item : navigationGroup->items) {
        auto* button = dynamic_cast<Button*>(item);
        if (!button) return;  // Buttons that follow a slider or a toggle stay silent.
        button->onClick.Add(this, [this] {
            // Tested at the click, so the sound may be assigned after the listeners were added.
            if (press_sfx) press_sfx->Play();
        });
    }
}

}  // namespace Tarnwick::UI::Menus
