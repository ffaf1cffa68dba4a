#pragma once

#include <vector>

#include "framework/pnc/inventory/inventory_item.h"

namespace Tarnwick::PnC::Inventory {

/// An item that is counted from story flags, and is in the bag while the count is above zero.
class InventoryItemAccumulative : public InventoryItem {
public:
    /// Adds `value` while its flag is on, or with `negate` while it is off.
    struct Entry {
        static void Describe(Type<Entry>& type);

        bool negate = false;
        Ref<GameEvents::GameEvent> gameEvent;
        int value = 1;

        int calculatedValue() const;
    };

    static void Describe(Type<InventoryItemAccumulative>& type);

    std::vector<Entry> entries;
    Event<> onValueChange;

    int value() const;
    bool taken() const override { return value() > 0; }
    bool dropped() const override { return value() <= 0; }

    void ValueChange(GameEvents::GameEvent* changed);

protected:
    void OnFirstFrame() override;
};

}  // namespace Tarnwick::PnC::Inventory
