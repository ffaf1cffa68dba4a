/*
 * Opens the bag on a press and runs a tutorial that repeats until the flag in afterTutorial has
 * happened. Updates and the view's refresh event both lead to UpdateIcon, which shows or hides the
 * button and may close the bag. DoAnimationOn is one long routine: it pauses while hintLegal is
 * false and plays the intro again afterwards, so the other methods need not restart it.
 */
#include "framework/ui/hud/buttons/inventory_hud_button.h"

#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "framework/pnc/bag/inventory_view.h"
#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/inventory/inventory.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/presentation/clips/clip_ref.h"
#include "framework/ui/play_state.h"
#include "framework/ui/widgets/fader.h"
#include "platform/scene/type.h"

namespace Tarnwick::HUD {

using ClipRefs::WrapMode;
using PnC::States::TimelineState;

PLATFORM_TYPE(InventoryHudButton, HudButton);

void InventoryHudButton::Describe(Type<InventoryHudButton>& type) {
    type.Field("inventoryView", &InventoryHudButton::inventoryView)
        .Field("onHint", &InventoryHudButton::onHint)
        .Field("afterTutorial", &InventoryHudButton::afterTutorial);
}

bool InventoryHudButton::hintLegal() const {
    if (inventoryView->isOpen() || inventoryView->isDragging()) return false;
    if (Play::input() && Play::input()->MouseIsDown()) return false;
    // With touch or mouse a selected item does not matter. With gamepad or keyboard the hint is
    // legal only while no item is selected.
    return ControlsSettings::isTouchMouse() || !Play::inventory() || !Play::inventory()->selectedItem();
}

bool InventoryHudButton::showButton() const {
    return HudButton::showButton() && Play::EveryState(&TimelineState::allowInventory) &&
           Play::OnLayer(InputLayer::PointAndClick);
}

void InventoryHudButton::Init(Hud& owner) {
    // Must come first: UpdateIcon below calls showButton, which is false while hud is unset.
    HudButton::Init(owner);
    inventoryView->onRefresh.AddOnce(this, &InventoryHudButton::UpdateIcon);
    UpdateIcon();
}

void InventoryHudButton::UpdateIcon() {
    HudButton::UpdateIcon();
    // When an active state forbids the inventory, an open bag is closed too, not just the button.
    // A bag shown by a pickup is left alone.
    if (inventoryView->isOpen() && !inventoryView->inPickupSequence() &&
        !Play::EveryState(&TimelineState::allowInventory)) {
        inventoryView->CloseBag();
    }
}

void InventoryHudButton::Show() {
    // Settled before the base runs, so that HudButton::Show finds shouldShowHint false and shows
    // the picture rather than the tutorial.
    if (shouldShowHint && lessonLearnt()) {
        shouldShowHint = false;
        AnimateOff();
    }
    HudButton::Show();
}

void InventoryHudButton::OnInputEvent(InputLayer layer, ActionCommand command) {
    // While a pickup shows the bag, the button takes it over.
    const bool open = inventoryView->isOpen() && !inventoryView->inPickupSequence();
    if (command != ActionCommand::INVENTORY || !ControlsSettings::isGamePadKeyboard() || open) return;
    if (!Controls::InputByLayerHelper::Contains(layer, InputLayer::PointAndClick)) return;
    OnClick();
    // Gives gamepad and keyboard players a starting selection. Once an item is selected, hintLegal
    // turns false and the tutorial pauses.
    if (auto* inventory = Play::inventory(); inventory && !inventory->selectedItem()) inventory->ShiftSelectionRight();
}

void InventoryHudButton::OnClick() {
    // The base OnClick is not called, so a press neither highlights the button nor clears the
    // hover.
    inventoryView->ClickBag();
    onHint(false);
}

void InventoryHudButton::AnimateOn() {
    if (hintLegal()) Start(DoAnimationOn());
}

Routine InventoryHudButton::DoAnimationOn() {
    if (isTutorial || !tutorialClip) co_return;
    ShowPicture(false);
    if (blackScreen) blackScreen->Show();

    while (!lessonLearnt()) {
        co_await PlayIntro();
        tutorialClip->SetSequence(bagLoopSequence(), true, WrapMode::Loop);
        // The loop plays until the hint stops being legal or AnimateOff clears isTutorial. If a
        // gamepad player selects an item, this wait ends and the next one holds until the item is
        // deselected, which replays the intro, or the lesson is learnt, which ends the routine.
        co_await While([this] { return hintLegal() && isTutorial; });
        co_await Until([this] { return hintLegal() || lessonLearnt(); });
    }
    AnimateOff();
}

void InventoryHudButton::AnimateOff() {
    HudButton::AnimateOff();
    // Outside the base's early return on purpose of order: DoAnimationOn raises the black screen
    // before isTutorial is set, so it can be up while the base has nothing to stop.
    if (blackScreen && blackScreen->isShowing) blackScreen->Hide();
}

void InventoryHudButton::ShowHint(PnC::GameEvents::GameEvent* flag) {
    afterTutorial = flag;
    ShowHint();
}

void InventoryHudButton::OnFirstFrame() {
    // A tutorial that has already begun keeps its own sequence.
    if (tutorialClip && !isTutorial) tutorialClip->SetSequence(bagLoopSequence(), false, WrapMode::Loop);
}

bool InventoryHudButton::lessonLearnt() const {
    // Without a flag the lesson never counts as learnt, so the tutorial loop has no end of its
    // own.
    return afterTutorial && afterTutorial->happened();
}

std::string InventoryHudButton::bagLoopSequence() const {
    // Touch takes this fixed name whatever tutorialSequenceLoop holds. The mouse goes through
    // loopSequence, whose name also ends in "touch".
    return Play::scheme() == InputScheme::Touch ? "bag_loop_touch" : loopSequence();
}

}  // namespace Tarnwick::HUD
