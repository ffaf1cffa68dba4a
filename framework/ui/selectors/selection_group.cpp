/*
 * Keeps one selector of a column selected and passes input on to it. While enabled, the group
 * listens to the input manager: a movement goes through `OnMove` to `MoveBy`, which changes
 * `selected` and has `UpdateSelection` repaint the column, and a matching command clicks the
 * selected entry. Both handlers first ask `Hears`, so an event counts only with a supported
 * control type and on a layer within `layer`.
 */
#include "framework/ui/selectors/selection_group.h"

#include <algorithm>

#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "framework/ui/play_state.h"
#include "framework/ui/selectors/selector.h"
#include "platform/scene/type.h"

namespace Tarnwick::UI {

namespace {

constexpr float kDeadZone = 0.5f;
constexpr double kRepeatSeconds = 0.5;

}  // namespace

PLATFORM_TYPE(SelectionGroup, Component);

void SelectionGroup::Describe(Type<SelectionGroup>& type) {
    type.Field("supportedControls", &SelectionGroup::supportedControls)
        .Field("layer", &SelectionGroup::layer)
        .Field("actionCommand", &SelectionGroup::actionCommand)
        .Field("defaultSelector", &SelectionGroup::defaultSelector)
        .Field("selected", &SelectionGroup::selected)
        .Field("verticalSelectors", &SelectionGroup::verticalSelectors)
        .Operation("UpdateSelection", &SelectionGroup::UpdateSelection)
        .Operation("MoveUp", &SelectionGroup::MoveUp)
        .Operation("MoveDown", &SelectionGroup::MoveDown);
}

void SelectionGroup::UpdateSelection() {
    if (!supported()) return;
    // With neither a selection nor a default, the loop below deselects the whole column.
    if (!selected) selected = defaultSelector;
    for (Selector* selector : verticalSelectors) {
        if (selector) selector->Select(selector == selected);
    }
}

void SelectionGroup::OnEnable() {
    UpdateSelection();
    if (auto* input = Play::input()) {
        input->onMovementEvent.AddOnce(this, &SelectionGroup::OnMove);
        input->onActionCommand.AddOnce(this, &SelectionGroup::OnClick);
    }
}

void SelectionGroup::OnDisable() {
    if (auto* input = Play::input()) {
        input->onMovementEvent.RemoveAll(this);
        input->onActionCommand.RemoveAll(this);
    }
}

bool SelectionGroup::supported() const {
    return Controls::ControlsSettings::Supported(supportedControls);
}

bool SelectionGroup::Hears(InputLayer eventLayer) const {
    return supported() && Controls::InputByLayerHelper::Contains(layer, eventLayer);
}

void SelectionGroup::MoveBy(int places) {
    if (verticalSelectors.empty()) return;
    const auto found = std::ranges::find(verticalSelectors, selected.get());
    // A selection that is not in the list counts as -1, so a step either way lands on the top
    // entry: -1 + 1 is 0, and -1 - 1 is clamped from -2 to 0. At either end the clamp holds the
    // selection instead of wrapping.
    const std::ptrdiff_t index = found == verticalSelectors.end() ? -1 : found - verticalSelectors.begin();
    const std::ptrdiff_t last = std::ssize(verticalSelectors) - 1;
    selected = verticalSelectors[std::clamp<std::ptrdiff_t>(index + places, 0, last)];
    UpdateSelection();
}

void SelectionGroup::OnMove(InputLayer eventLayer, Vec2 movement) {
    if (!Hears(eventLayer)) return;
    const float push = std::abs(movement.y);
    // Letting the stick back below the dead zone clears the time, so a fresh push need not wait
    // out the 0.5 seconds that space the steps of a held stick.
    if (push < kDeadZone) moveTime = {};
    if (push <= kDeadZone || Time::SecondsSince(moveTime) < kRepeatSeconds) return;
    // Positive y is up and the top selector comes first, so up is a step of -1.
    MoveBy(movement.y > 0 ? -1 : 1);
    moveTime = Time::Moment::Now();
}

void SelectionGroup::OnClick(InputLayer eventLayer, ActionCommand command) {
    if (Hears(eventLayer) && command == actionCommand && selected) selected->Click();
}

}  // namespace Tarnwick::UI
