/*
 * Gives the HUD's buttons their shared behaviour: visibility, presses, highlight and an optional
 * tutorial animation. UpdateIcon asks the virtual showButton and calls Show or Hide; Show then
 * puts up either the picture or the tutorial. A pointer press arrives through the cursor helper
 * and OnMouseDown, a key or gamepad press through OnInputEvent, and by default both end in
 * OnClick. The flag isTutorial is shared by the animation routines and AnimateOff, and tells
 * whether the tutorial is running. Init must set hud before the default showButton can return
 * true.
 */
#include "framework/ui/hud/buttons/hud_button.h"

#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "framework/presentation/clips/clip_ref.h"
#include "framework/ui/cursor/cursor_button_helper.h"
#include "framework/ui/hud/hud.h"
#include "framework/ui/play_state.h"
#include "framework/ui/selectors/selector.h"
#include "framework/ui/widgets/canvas_group_fader.h"
#include "framework/ui/widgets/fader.h"
#include "platform/scene/type.h"

namespace Tarnwick::HUD {

using ClipRefs::WrapMode;

PLATFORM_TYPE(HudButton, Component);

void HudButton::Describe(Type<HudButton>& type) {
    type.Field("buttonFader", &HudButton::buttonFader)
        .Field("rendererGO", &HudButton::rendererGO)
        .Field("blackScreen", &HudButton::blackScreen)
        .Field("selectors", &HudButton::selectors)
        .Field("tutorialClip", &HudButton::tutorialClip)
        .Field("tutorialSequenceIn", &HudButton::tutorialSequenceIn)
        .Field("tutorialSequenceLoop", &HudButton::tutorialSequenceLoop)
        .Field("shouldShowHint", &HudButton::shouldShowHint)
        .Field("actionCommand", &HudButton::actionCommand)
        .Operation("OnClick", &HudButton::OnClick)
        .Operation("ShowHint", &HudButton::ShowHint)
        .Operation("HideHint", &HudButton::HideHint);
}

ActionCommand HudButton::getCursorCommand() const {
    return cursorHelper && cursorHelper->hover && showButton() ? ActionCommand::USE : ActionCommand::NONE;
}

bool HudButton::showButton() const {
    return hud && hud->allowHudButtons();
}

std::string HudButton::tutorialPostFix() {
    switch (Play::scheme()) {
        case InputScheme::Mouse:
        case InputScheme::Touch: return "touch";
        case InputScheme::PC_Gamepad: return "gamepad";
        case InputScheme::Switch: return "nintendo";
        case InputScheme::PlayStation:
        case InputScheme::PlayStation4JP: return "playstation";
        default: return "keyboard";
    }
}

void HudButton::Init(Hud& owner) {
    hud = &owner;
}

void HudButton::RegisterEvents() {
    if (auto* input = Play::input()) {
        // OnEnable subscribes and OnDisable unsubscribes, with this as the key by which RemoveAll
        // finds the handlers again.
        input->onActionCommand.AddOnce(this, &HudButton::OnInputEvent);
        input->onActionCommandUp.AddOnce(this, &HudButton::OnInputEvent);
        input->onMovementEvent.AddOnce(this, &HudButton::OnMovementEvent);
    }
}

void HudButton::UnregisterEvents() {
    if (auto* input = Play::input()) {
        input->onActionCommand.RemoveAll(this);
        input->onActionCommandUp.RemoveAll(this);
        input->onMovementEvent.RemoveAll(this);
    }
}

void HudButton::Show() {
    node().SetActive(true);
    if (shouldShowHint && hintLegal()) {
        AnimateOn();
    } else {
        // The picture that DoAnimationOn hid comes back here; AnimateOff hides the clip but leaves
        // the picture alone.
        ShowPicture(true);
    }
}

void HudButton::Hide() {
    Highlight(false);
    ShowPicture(false);
    // Virtual, so for the bag button this also takes away the black screen.
    AnimateOff();
    node().SetActive(false);
    ClearHover();
}

void HudButton::OnInputEvent(InputLayer /*layer*/, ActionCommand command) {
    if (command == actionCommand && ControlsSettings::isGamePadKeyboard() && showButton()) OnClick();
}

void HudButton::UpdateIcon() {
    if (showButton()) {
        Show();
    } else {
        Hide();
    }
}

void HudButton::OnClick() {
    Highlight(true);
    Log::Info("Click");
    // The highlight outlives this call: the routine takes it off once the command is released.
    Start(WaitForUnclick());
    ClearHover();
}

void HudButton::AnimateOn() {
    if (hintLegal()) {
        Start(DoAnimationOn());
    } else {
        AnimateOff();
    }
}

Routine HudButton::DoAnimationOn() {
    // A shown button may get here again on each update, so a running tutorial must not be started
    // twice.
    if (isTutorial || !tutorialClip) co_return;
    ShowPicture(false);
    co_await NextFrame();
    co_await PlayIntro();
    // AnimateOff may have cleared isTutorial while the intro played; without this test the loop
    // would start on a clip already hidden.
    if (isTutorial) tutorialClip->SetSequence(loopSequence(), true, WrapMode::Loop);
}

void HudButton::AnimateOff() {
    if (!isTutorial || !tutorialClip) return;
    // Goes back to the intro before hiding, so the clip does not keep the loop sequence for its
    // next showing.
    tutorialClip->SetSequence(introSequence(), false);
    tutorialClip->Hide();
    isTutorial = false;
}

void HudButton::ShowHint() {
    shouldShowHint = true;
    UpdateIcon();
}

void HudButton::HideHint() {
    shouldShowHint = false;
    UpdateIcon();
}

void HudButton::OnCreate() {
    cursorHelper = node().Get<CursorButtonHelper>();
    // Reuses a helper already on the node. The handler calls the virtual OnMouseDown, so a derived
    // button can replace what a pointer press does.
    if (!cursorHelper) cursorHelper = &node().Add<CursorButtonHelper>();
    cursorHelper->onDown.Add(this, [this](const PointerEvent&) { OnMouseDown(); });
}

void HudButton::OnEnable() {
    RegisterEvents();
}

void HudButton::OnDisable() {
    UnregisterEvents();
    ClearHover();
}

void HudButton::ShowPicture(bool show) {
    if (rendererGO) rendererGO->SetActive(show);
}

Routine HudButton::PlayIntro() {
    // Set before the clip plays, so that DoAnimationOn returns at once if called meanwhile.
    // Callers must have checked tutorialClip, which is used here without a test.
    isTutorial = true;
    tutorialClip->Show();
    tutorialClip->SetWrapMode(WrapMode::Once);
    Routine intro = tutorialClip->PlaySeqDo(introSequence());
    co_await intro;
}

std::string HudButton::introSequence() const {
    // With tutorialSequenceIn "bag_in", the Switch scheme gives "bag_in_nintendo", and a scheme
    // without a case of its own gives "bag_in_keyboard".
    return tutorialSequenceIn + "_" + tutorialPostFix();
}

std::string HudButton::loopSequence() const {
    const std::string sequence = tutorialSequenceLoop + "_" + tutorialPostFix();
    return sequence == "bag_loop_keyboard" ? "bag_loop_keboard" : sequence;  // as the clip spells it
}

Routine HudButton::WaitForUnclick() {
    co_await NextFrame();
    // The wait also ends when the input manager is gone, so the highlight cannot stay on for want
    // of a release.
    co_await While([this] { return Play::input() && Play::input()->IsDown(actionCommand); });
    Log::Info("Unclick");
    Highlight(false);
}

void HudButton::Highlight(bool on) {
    for (UI::Selector* selector : selectors) {
        // Skips empty entries and selectors already in the wanted state, since Hide can run on
        // each update of a hidden button.
        if (selector && selector->selected() != on) selector->Select(on);
    }
}

void HudButton::ClearHover() {
    if (cursorHelper) cursorHelper->ClearHover();
}

}  // namespace Tarnwick::HUD
