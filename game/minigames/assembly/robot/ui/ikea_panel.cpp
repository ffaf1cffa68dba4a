/*
 * Holds which button is selected and passes clicks on to the panel's listeners. A click on a
 * button arrives at OnButtonClick, while pad steps go through Step. Highlights are drawn only when
 * play is not by touch or mouse.
 */
#include "game/minigames/assembly/robot/ui/ikea_panel.h"

#include <algorithm>

#include "framework/input/controls_settings.h"
#include "game/minigames/assembly/robot/ui/ikea_button.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas_group.h"

namespace Vesk::MiniGames::Ikea::UI {
namespace {

using Controls::ControlsSettings;

constexpr float kDimmed = 0.5f;

}  // namespace

PLATFORM_TYPE(IkeaPanel, Component);

void IkeaPanel::Describe(Type<IkeaPanel>& type) {
    type.Field("selectableButtons", &IkeaPanel::selectableButtons)
        .Field("selected", &IkeaPanel::selected)
        .Field("canvasGroup", &IkeaPanel::canvasGroup)
        .Field("onClick", &IkeaPanel::onClick);
}

void IkeaPanel::OnEnable() {
    for (IkeaButton* button : selectableButtons) button->onClick.AddOnce(this, &IkeaPanel::OnButtonClick);
}

void IkeaPanel::OnDisable() {
    for (IkeaButton* button : selectableButtons) {
        // Unlike in OnEnable, a reference may be empty by now.
        if (button) button->onClick.Remove(this, &IkeaPanel::OnButtonClick);
    }
}

int IkeaPanel::selectedIndex() const {
    const auto found = std::ranges::find(selectableButtons, selected.get());
    return found == selectableButtons.end() ? -1 : static_cast<int>(found - selectableButtons.begin());
}

void IkeaPanel::OnButtonClick(IkeaButton* button) {
    // Stored first, so that listeners of onClick can already read the new selection.
    selected = button;
    onClick();
}

void IkeaPanel::Step(int by) {
    if (ControlsSettings::isTouchMouse() || selectableButtons.empty()) return;
    const int last = static_cast<int>(selectableButtons.size()) - 1;
    // Stops at the ends instead of wrapping: with 4 buttons, a step of 1 from index 3 stays at 3.
    // With none selected the index is -1, and a step either way lands on 0.
    selected = selectableButtons[std::clamp(selectedIndex() + by, 0, last)];
    UpdateSelection();
}

void IkeaPanel::UpdateSelection() {
    // Goes through all buttons, so that the one selected before loses its highlight.
    for (IkeaButton* button : selectableButtons)
        button->Select(!ControlsSettings::isTouchMouse() && button == selected);
}

void IkeaPanel::Show(bool show) {
    canvasGroup->alpha = show ? 1 : kDimmed;
    canvasGroup->interactable = show;
}

void IkeaPanel::ClearUsing() {
    for (IkeaButton* button : selectableButtons) button->setInUse(false);
}

}  // namespace Vesk::MiniGames::Ikea::UI
