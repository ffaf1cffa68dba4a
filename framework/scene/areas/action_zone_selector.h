#pragma once

#include <vector>

#include "framework/core/prelude.h"
#include "framework/input/action_command.h"
#include "framework/input/input_layer.h"
#include "framework/scene/areas/action_zone_strategies.h"

namespace Tarnwick::HUD {
class ItemSelector;
}

namespace Tarnwick::PnC::Controllables {
class Controllable;
}

namespace Tarnwick::PnC::Inventory {
class InventoryItem;
}

namespace Tarnwick::PnC::Area {

/// Keeps one interaction selected in pad and keyboard play, and the HUD's bubble over it. The stick steps the
/// selection; with a free-walking character it is instead the nearest of those whose zones the character stands in.
class ActionZoneSelector : public Component {
public:
    using Item = Interactions::InteractionItem;

    PLATFORM_MEMBER_ENUM(ToggleStrategy, Default, Priorities, Directional, Natural);

    static void Describe(Type<ActionZoneSelector>& type);

    /// Outside free walk, only items that take one of these are offered.
    std::vector<Controls::ActionCommand> useCommands{Controls::ActionCommand::USE, Controls::ActionCommand::TALK,
                                                     Controls::ActionCommand::LOOK};
    ToggleStrategy strategy = ToggleStrategy::Default;
    Controls::InputLayer inputLayer = Controls::InputLayer::PointAndClick;
    Ref<HUD::ItemSelector> itemSelector;

    InteractionItems allInteractions;   ///< as last handed over
    InteractionItems usedInteractions;  ///< those on offer, best first
    Ref<Controllables::Controllable> controllable;
    Ref<ActionZone> lastSelectedZone;  ///< survives `Clear`

    Item* selectedInteraction() const;
    void setSelectedInteraction(Item* item);
    ActionZone* selectedZone() const;
    /// The bag item that is picked for use.
    Inventory::InventoryItem* selectedItem() const;
    std::vector<ActionZone*> allZones() const { return DistinctZonesOf(allInteractions); }
    IActionZoneStrategy& selectionStrategy();

    /// Works out which of the items are on offer, shows their zones and selects one.
    void UpdateInteractionsGamepad(InteractionItems interactions);
    void UpdateSelection();
    /// Picks anew by the free-walking character's place.
    void UpdateControllableInteraction();
    void Refresh();
    void RefreshInventory();
    void SelectInteraction(Item* item);
    void Select(Item* item);
    /// The highest priority, passing over interactions that leave the place.
    Item* SelectFirst() const;
    void Clear();

    /// One sample of the stick.
    void Move(Controls::InputLayer layer, float x, float y, const Controllables::Controllable* walker);
    /// Whether the stick is pushed in a direction that is a command of the selected item.
    bool CheckMovementInteractions(float x, float y) const;
    void SetThreshold(float threshold) { selectionStrategy().SetThreshold(threshold); }
    /// Lets the next push act at once.
    void ClearMove() { toggleTime = {}; }

private:
    InteractionItems ItemsAroundCharacter() const;
    InteractionItems UsableItems() const;
    void Step(Vec2 movement);
    void ChangeSelection(Item* item);
    void ShowBubble();
    void HideBubble();

    Ref<Item> selectedInteraction_;
    Time::Moment toggleTime;
    ActionZoneStrategyDirectional directionalStrategy;
    ActionStrategyPriorities prioritiesStrategy;
    ActionZoneStrategyNatural naturalStrategy;
};

}  // namespace Tarnwick::PnC::Area
