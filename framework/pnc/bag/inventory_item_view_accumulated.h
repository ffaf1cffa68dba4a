#pragma once

#include "framework/pnc/bag/inventory_item_view.h"

namespace Tarnwick::PnC::Inventory {

/// The icon of a counted item. It wears a badge from two upwards.
class InventoryItemViewAccumulated : public InventoryItemView {
public:
    static void Describe(Type<InventoryItemViewAccumulated>& type);

    Ref<Node> numberGO;
    Ref<Label> text;

    Ref<InventoryItemAccumulative> accItem() const;

    void RefreshImage() override;
    void Add(InventoryItem& newItem) override;

private:
    void ValueChange();
};

}  // namespace Tarnwick::PnC::Inventory
