// The cheat screen's pages for the running scene: flags, timelines, states and items.

#include "framework/core/reference_helper.h"
#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/flags/game_events_man.h"
#include "framework/pnc/interactions/interaction_item.h"
#include "framework/pnc/inventory/inventory.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "framework/ui/cheats/cheat_screen_menu.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"

namespace Tarnwick::CheatScreen {

using PnC::Interactions::Conditional;
using PnC::Inventory::Inventory;
using PnC::Inventory::InventoryItem;

namespace {

Components::ReferenceHelper& Registry() {
    return *Ref(Components::ReferenceHelper::S());
}

Color FlagColor(const PnC::GameEvents::GameEvent& flag) {
    return flag.happened() ? kFlagOn : kFlagOff;
}

// Joins the flag's name on a condition button: a flag `Door` under AndNot reads "Door (AND NOT!)",
// and any condition other than the two named here adds nothing.
const char* SuffixFor(Conditional::Condition condition) {
    if (condition == Conditional::Condition::And) return " (AND)";
    return condition == Conditional::Condition::AndNot ? " (AND NOT!)" : "";
}

}  // namespace

void CheatScreenMenu::SetEventButton() {
    OpenPage(ContainerType::GameEvent);
    for (const auto& manager : Registry().gameEventsMan) {
        // Offer gives null only for an empty id, so a manager without a name ends the list here;
        // ListFlags treats its flags the same way.
        if (!Offer(manager->name(), *secondGroupTransform, [this, manager] { ListFlags(*manager); })) return;
    }
}

void CheatScreenMenu::ListFlags(PnC::GameEvents::GameEventsMan& manager) {
    ClearFrom(*thirdGroupTransform);
    for (const auto& flag : manager.gameEvents) {
        if (!Offer(flag->name(), *thirdGroupTransform, [this, flag] { OpenFlag(*flag); })) return;
    }
}

void CheatScreenMenu::OpenFlag(GameEvent& flag) {
    ClearFrom(*fourGroupTransform);
    openFlag = &flag;
    // The flag can also change while the game runs, and the switch follows it through this event.
    // Flags opened earlier stay subscribed, which is why PaintOpenFlag ignores its argument and
    // paints from `openFlag`.
    flag.onValueChange.AddOnce(this, &CheatScreenMenu::PaintOpenFlag);
    flagSwitch = Offer("Turn On", *fourGroupTransform, [this] {
        openFlag->ToggleValue();
        // The click has just given the switch the highlight colour; this puts the flag's green or
        // red back over it.
        PaintOpenFlag(openFlag);
    });
    // A button fresh from the pool is plain, so the state has to be painted once before any
    // change.
    PaintOpenFlag(&flag);
}

void CheatScreenMenu::PaintOpenFlag(GameEvent* /*changed*/) {
    if (openFlag) ButtonPool::ColorOf(*flagSwitch) = FlagColor(*openFlag);
}

void CheatScreenMenu::SetTimeline() {
    OpenPage(ContainerType::Timeline);
    for (const auto& timeline : Registry().timelineControllers) {
        if (!Offer(timeline->name(), *secondGroupTransform, [this, timeline] { ListMarkers(*timeline); })) return;
    }
}

void CheatScreenMenu::ListMarkers(Timeline::TimelineController& controller) {
    ClearFrom(*thirdGroupTransform);
    for (const std::string& marker : controller.markerNames()) {
        const auto jump = [timeline = Ref(&controller), marker] { timeline->Run(marker); };
        // Choosing a marker does not move the timeline yet, it only offers the jump in the next
        // column. The id is the same for all markers, so a later choice reuses that one button
        // with its own jump.
        Offer(marker, *thirdGroupTransform, [this, jump] { Offer("JumpToTime", *fourGroupTransform, jump); });
    }
}

void CheatScreenMenu::SetStateMachine() {
    OpenPage(ContainerType::StateMachine);
    for (const auto& machine : Registry().stateMachines) {
        // AddOnce suits a page that is opened repeatedly: each visit passes through here again for
        // the same machines.
        machine->onChangeState.AddOnce(this, &CheatScreenMenu::OnChangeState);
        Offer(machine->name(), *secondGroupTransform, [this, machine] {
            // The clearing is done here and not in ListStates, because "Do" also calls ListStates
            // to refresh this column while the interactions in the fourth stay in place.
            ClearFrom(*thirdGroupTransform);
            ListStates(*machine);
        });
    }
}

void CheatScreenMenu::ListStates(StateMachine& machine) {
    // `states` pairs each listed state with its button so that OnChangeState can recolour them. It
    // holds one machine's states at a time, and the final call marks the active one.
    states.clear();
    for (const Ref<TimelineState> state : machine.GetAllStates()) {
        const auto open = [this, owner = Ref(&machine), state] { OpenState(*owner, *state); };
        states.emplace_back(state, Offer(state->name() + " state", *thirdGroupTransform, open));
    }
    OnChangeState(machine.activeState());
}

void CheatScreenMenu::OpenState(StateMachine& machine, TimelineState& state) {
    ClearFrom(*fourGroupTransform);
    const auto& items = state.interactionsItems();
    for (const auto& item : items) {
        Offer(item->name(), *fourGroupTransform,
              [this, owner = Ref(&machine), item] { OpenInteraction(*owner, *item, true); });
    }
    // A lone interaction shows its conditions at once, but runs only after it has been chosen.
    if (items.size() == 1) OpenInteraction(machine, *items.front(), false);
}

void CheatScreenMenu::OpenInteraction(StateMachine& machine, Interaction& interaction, bool runnable) {
    ClearFrom(*fiveGroupTransform);
    Offer("Do", *fiveGroupTransform, [this, owner = Ref(&machine), chosen = Ref(&interaction), runnable] {
        // After the run the states and conditions are listed again, since the interaction may have
        // changed both. `runnable` is handed on, so a preview stays a preview however often it is
        // clicked.
        if (runnable) chosen->Do();
        ListStates(*owner);
        OpenInteraction(*owner, *chosen, runnable);
    });
    for (const Conditional& term : interaction.conditions) {
        // A term without a flag has nothing to show and is skipped. With no action the button is
        // only a label, coloured by whether the flag has happened.
        Button* button = term.gameEvent ? Offer(term.gameEvent->name(), *fiveGroupTransform, nullptr) : nullptr;
        if (!button) continue;
        // Appending does not pile up on a reused button, because the pool resets the text to the
        // id each time. The button's name, by which the pool finds it, stays without the suffix.
        button->node().FindBelow<Label>()->text += SuffixFor(term.condition);
        ButtonPool::ColorOf(*button) = FlagColor(*term.gameEvent);
    }
}

void CheatScreenMenu::OnChangeState(TimelineState* active) {
    for (const auto& [state, button] : states) {
        if (!button) continue;
        Color& color = ButtonPool::ColorOf(*button);
        if (state == active) {
            // The active colour wins over the highlight. Among the other states a highlighted one
            // keeps its colour, so the tester's choice stays visible when the machine moves on.
            color = kActiveState;
        } else if (color != kHighlight) {
            color = kPlain;
        }
    }
}

void CheatScreenMenu::SetInventory() {
    OpenPage(ContainerType::Inventory);
    for (const auto& inventory : Registry().inventories) {
        Offer(inventory->name(), *secondGroupTransform, [this, inventory] {
            ClearFrom(*thirdGroupTransform);
            ListItems(*inventory);
        });
    }
}

// Does not clear the column, so it can also refresh it after a pick-up or drop. Offer makes each
// button plain first, and then only items in the inventory get the highlight colour.
void CheatScreenMenu::ListItems(Inventory& inventory) {
    for (const auto& item : inventory.items) {
        const auto open = [this, owner = Ref(&inventory), item] { OpenItem(*owner, *item); };
        Button* button = Offer(item->name(), *thirdGroupTransform, open);
        if (button && item->inInventory()) ButtonPool::ColorOf(*button) = kHighlight;
    }
}

void CheatScreenMenu::OpenItem(Inventory& inventory, InventoryItem& item) {
    // Both ids are the same for every item, so the pool's pair of buttons is given the newly
    // chosen item and needs no clearing first.
    for (const auto& [id, operation] : {std::pair{"pickUp", &InventoryItem::Pickup}, {"drop", &InventoryItem::Drop}}) {
        Offer(id, *fourGroupTransform, [this, owner = Ref(&inventory), chosen = Ref(&item), run = operation] {
            std::invoke(run, *chosen);
            ListItems(*owner);
        });
    }
    // The click highlighted the chosen item; listing again makes that colour mean "in the
    // inventory" once more, whichever item was clicked.
    ListItems(inventory);
}

}  // namespace Tarnwick::CheatScreen
