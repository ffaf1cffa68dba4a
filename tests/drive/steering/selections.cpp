// The pad among the pieces of a puzzle, and in a column of selectors.

#include "framework/input/gamepad/gamepad_toggle_move_controls.h"
#include "framework/ui/selectors/selection_group.h"
#include "framework/ui/selectors/selector.h"
#include "platform/scene/scenes.h"
#include "tests/drive/core/game_state.h"
#include "tests/drive/steering/stepping.h"

namespace Drive {
namespace {

using Controls::GamepadToggleMoveControls;
using Controls::ISelectable;
using Controls::InputByLayerHelper::Contains;

/// The selectable of a piece may sit on the piece, on its highlight or on its holder.
bool StandsFor(ISelectable& item, const Node& target) {
    // Looks both ways: the selectable may lie below the target, as a highlight does, or the target
    // below the selectable, as with a holder.
    return item.transform().IsBelow(target) || target.IsBelow(item.transform());
}

std::optional<std::string> AmongPieces(Driver& driver, Node& target) {
    for (const Ref<GamepadToggleMoveControls> controls : Scenes::FindAll<GamepadToggleMoveControls>()) {
        const bool listens = controls && controls->enabled() && Contains(controls->layer, Game::TopLayer()) &&
                             controls->state != GamepadToggleMoveControls::State::Disabled;
        const auto isWanted = [&](ISelectable& item) { return StandsFor(item, target); };
        const auto offers = [&](const Ref<ISelectable>& item) { return item && isWanted(*item); };
        // Controls that are off, belong to another input layer or do not hold the target are
        // passed over before any push is made.
        if (!listens || std::ranges::none_of(controls->selectables, offers)) continue;

        // The selection is read once nothing is busy, as the steps are planned from it.
        driver.WaitFor(BusyReason);
        const auto selected = [&] { return controls->selected.get(); };
        const auto neighbour = [&](ISelectable& from, Vec2 push) { return controls->Neighbour(from, {push, 0}).get(); };
        if (StepTo(driver, selected, neighbour, isWanted)) return "USE";
    }
    return std::nullopt;
}

std::optional<std::string> InColumn(Driver& driver, Node& target) {
    for (const Ref<UI::SelectionGroup> group : Scenes::FindAll<UI::SelectionGroup>()) {
        if (!group || !group->enabled() || !Contains(group->layer, Game::TopLayer())) continue;
        const auto& column = group->verticalSelectors;
        const auto selected = [&] { return group->selected.get(); };
        const auto isWanted = [&](UI::Selector& selector) { return StandsFor(selector, target); };
        const auto neighbour = [&](UI::Selector& from, Vec2 push) -> UI::Selector* {
            // Up is y 1 and lowers the index: from place 2 it leads to 1, and from 0 to -1, which
            // gives null. A sideways push leads back to the same selector, which the search drops
            // as already reached.
            const auto place = std::ranges::find(column, &from) - column.begin() - static_cast<int>(push.y);
            return place >= 0 && place < std::ssize(column) ? column[place].get() : nullptr;
        };
        // Fails when nothing is selected or no way leads to the target; the next group is tried
        // then.
        if (StepTo(driver, selected, neighbour, isWanted)) return EnumName(group->actionCommand);
    }
    return std::nullopt;
}

DRIVE_STEERING(100, AmongPieces);
DRIVE_STEERING(110, InColumn);

}  // namespace
}  // namespace Drive
